/*
 * Wraps the HTTP library in a server that binds its port when constructed and answers later.
 * Folders and hosted files are registered first, and Serve then adds the routes that send
 * everything else to the router. The stop is done by shutting down the sockets, which wakes the
 * threads that wait on them.
 */
#include "net/HttpsServer.h"

#include "StateDir.h"
#include "net/Router.h"

#include <httplib.h>

namespace Server {
namespace {

constexpr const char* Loopback = "127.0.0.1";
/// A kept-alive connection holds a thread, and a client opens six for each of its network managers.
constexpr int Threads = 32;
// An idle connection keeps its thread this long. With 32 threads, five network managers of six
// connections fit and leave two; further connections wait for a free thread.
constexpr int KeepAliveSeconds = 60;
constexpr std::size_t LargestBody = 32 << 20;

// Merges the parameters and the uploaded parts into one set of fields, where a part replaces a
// parameter of the same name. A JSON body is passed on separately, as a view that lasts only for
// this call.
void Answer(Router& router, const httplib::Request& in, httplib::Response& out) {
    Request request{.method = in.method,
                    .path = in.path,
                    .token = in.get_header_value("saToken"),
                    .fields = {in.params.begin(), in.params.end()}};
    for (const auto& [name, part] : in.files)
        request.fields[name] = part.content;
    // Compares just the beginning, as a charset may follow.
    const bool isJson = in.get_header_value("Content-Type").starts_with("application/json");
    const Reply reply = router.Dispatch(std::move(request), isJson ? std::string_view(in.body) : "");
    out.status = reply.status;
    out.set_content(reply.body, reply.contentType);
}

/// Ends the listener and its connections. The library's own `stop` would wait for each idle one to time out.
void ShutDownSockets(int port) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int socket = std::stoi(entry.path().filename());
        sockaddr_in address{};
        socklen_t size = sizeof address;
        // The listener and the connections it accepted share the local port, so this test finds
        // them all. Descriptors that are not sockets fail the first call and are skipped, and the
        // family is checked before the port is read as an IPv4 one. The sockets are shut down but
        // not closed, since the library still owns the descriptors.
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET &&
            ntohs(address.sin_port) == port)
            shutdown(socket, SHUT_RDWR);
    }
}

} // namespace

HttpsServer::HttpsServer(const Keys& keys)
    : _server(std::make_unique<httplib::SSLServer>(keys.certificateFile.c_str(), keys.tlsKeyFile.c_str())) {
    if (!_server->is_valid())
        throw std::runtime_error("cannot use the certificate " + keys.certificateFile.string());
    _server->new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    _server->set_tcp_nodelay(true);
    _server->set_keep_alive_timeout(KeepAliveSeconds);
    // The library would otherwise close a connection after a set number of requests.
    _server->set_keep_alive_max_count(std::numeric_limits<int>::max());
    _server->set_payload_max_length(LargestBody);

    // This also replaces the library's SO_REUSEPORT, under which two servers could be given the same port.
    int listener = -1;
    // The library keeps its socket to itself, and this callback is how to get hold of it. It
    // refers to a local variable, so it is removed again right after the bind.
    _server->set_socket_options([&listener](int socket) { listener = socket; });
    _port = _server->bind_to_any_port(Loopback);
    _server->set_socket_options(nullptr);
    // The library's backlog of five would make a burst of connections wait a second.
    if (_port < 0 || listen(listener, SOMAXCONN) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
}

// Defined here because the header only declares the library's server, and deleting it needs the
// full type.
HttpsServer::~HttpsServer() = default;

std::string HttpsServer::Origin() const {
    return Format("https://{0}:{1}", Loopback, _port);
}

void HttpsServer::Mount(const std::string& path, const std::filesystem::path& folder) {
    if (!_server->set_mount_point(path, folder))
        fmt::print(stderr, "ombrel-server: nothing to serve in {}\n", folder.string());
}

void HttpsServer::Host(const std::string& pattern, const std::string& contentType,
                       std::function<std::optional<std::string>(const std::string& name)> read) {
    _server->Get(pattern, [contentType, read = std::move(read)](const httplib::Request& in, httplib::Response& out) {
        // Only the part after the last slash is passed on, so the reader never sees a folder.
        if (const auto bytes = read(in.path.substr(in.path.rfind('/') + 1)))
            out.set_content(*bytes, contentType);
        else
            out.status = 404;
    });
}

std::jthread HttpsServer::Serve(Router& router) {
    const auto answer = [&router](const httplib::Request& in, httplib::Response& out) { Answer(router, in, out); };
    // The library takes the first pattern that matches, and this one matches every path. A Host
    // call made after Serve would therefore have no effect.
    _server->Get(".*", answer).Post(".*", answer);
    return std::jthread([this](const std::stop_token& stop) {
        // Destroying the returned thread requests a stop, which runs this callback and then joins.
        // The sockets fall shut, listen_after_bind returns, and the thread ends. The callback has
        // to be in place before listening starts, as that call blocks. This server and the router
        // must outlive the thread.
        const std::stop_callback onStop(stop, [this] { ShutDownSockets(_port); });
        _server->listen_after_bind();
    });
}

} // namespace Server
