/*
 * Takes PNG pictures from the player, keeps them in memory, and serves them back. Take answers
 * with a link made of the server's origin and the path under which Show is registered, so both use
 * the same constant.
 */
#include "areas/Areas.h"

namespace Server {
namespace {

// Eight bytes with no zero among them, so the view made from the literal covers them all.
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view PicturePath = "/ws/file/view";

/// The pictures that the player has sent, kept until the server ends.
class Uploads {
public:
    explicit Uploads(World& world) : _world(world) {}

    Json Take(const Request& request) {
        const auto file = request.fields.find("file");
        Require(file != request.fields.end() && file->second.starts_with(PngSignature), "请上传PNG图片");
        // Unique only while nothing is erased from the map; after a removal the size would give
        // out an ID still in use.
        const std::size_t id = _pictures.size() + 1;
        _pictures[std::to_string(id)] = file->second;
        return {{"id", id},
                {"fileSize", file->second.size()},
                {"fileUrl", Format("{0}{1}?id={2}", _world.site.origin, PicturePath, id)}};
    }

    Reply Show(const Request& request) const {
        // The key is the ID as text, so it needs no parsing, and a missing, malformed or unknown
        // ID ends in the same 404.
        const auto picture = _pictures.find(request.Field("id"));
        return picture == _pictures.end() ? Reply{.status = 404}
                                          : Reply{.contentType = "image/png", .body = picture->second};
    }

private:
    World& _world;
    std::map<std::string, std::string> _pictures;
};

} // namespace

void ServeUploads(Router& router) {
    router.Add<Uploads>().Post("/ws/file/upload", &Uploads::Take).GetRaw(PicturePath, &Uploads::Show);
}

} // namespace Server
