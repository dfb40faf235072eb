#pragma once

#include "StateDir.h"

namespace Server {

class HttpsServer;

/// Serves the signed asset package, the client's APK, the download page and the advert page. With `packAhead` the
/// package is made in the background from now on, and otherwise at the first request for it.
void ServeDownloads(HttpsServer& https, const Keys& keys, const std::filesystem::path& packageFolder, bool packAhead);

} // namespace Server
