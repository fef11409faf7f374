#pragma once
// The request component of the user-service layer. Its general GET and POST
// are placeholders: they wait one frame and end without sending or answering,
// unless a server transport is installed (tests install one). The downloads,
// the upload and the word lookup go over the engine's web requests. Completions
// take the error flag first (a failed connection or an HTTP error status).
//
// The game server's login token is never held here: user_token() reads it from
// the secure store where LocalUserData keeps it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/formats/Bytes.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Routine.h"

namespace engine {
class WebRequest;
}

class NetworkRequestManager final : public MonoSingleton<NetworkRequestManager> {
    GF_COMPONENT(NetworkRequestManager, "NetworkRequestManager")
public:
    using TextResult = std::function<void(bool error, const std::string& reply)>;
    using BytesResult = std::function<void(bool error, const std::string& errorText, const engine::Bytes* bytes)>;
    using TextureResult =
        std::function<void(bool error, const std::string& errorText, std::shared_ptr<engine::Texture> texture)>;
    using ClipResult = std::function<void(bool error, const std::string& errorText, engine::AudioClipPtr clip)>;

    // A request the placeholders formed: the full address, the method, the
    // headers and the body (empty for GET).
    struct ServerRequest {
        std::string method;
        std::string url;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
    };
    using ServerTransport = std::function<void(const ServerRequest& request, TextResult done)>;
    // Hands the formed requests of Get and Post on instead of dropping them; an
    // empty transport restores the placeholders.
    static void SetServerTransport(ServerTransport transport);

    std::string user_token() const;
    void SetUserToken(const std::string& value);
    bool isLogin() const { return !user_token().empty(); }

    // `url` is a path on the game server unless `isRealUrl`.
    void Get(const std::string& url, TextResult actionResult, bool isRealUrl = false);
    void Post(const std::string& serverURL, const std::string& data, TextResult actionResult);

    void GetBytes(const std::string& url, BytesResult actionResult);
    // Any picture format the platform reads (PNG, JPEG, ...).
    void GetTexture(const std::string& url, TextureResult actionResult);
    // Wav, Ogg, or None to tell them apart by their headers.
    void GetAudioClip(const std::string& url, ClipResult actionResult, engine::AudioFormat audioType);
    void _GetAudioClip(const std::string& url, ClipResult actionResult);
    void UploadByPut(const std::string& url, const engine::Bytes& contentBytes, std::function<void(bool error)> actionResult);
    // The caller starts the routine. Without `isRealUrl` the reply is a Data
    // envelope whose payload is deciphered; a reply that is no envelope or a
    // payload that does not decipher is reported as an error.
    engine::Routine GetWordExplain(std::string word, TextResult actionResult, bool isRealUrl);

private:
    engine::Routine PlaceholderRequest(ServerRequest request, TextResult actionResult);
    engine::Routine Download(std::unique_ptr<engine::WebRequest> request,
                             std::function<void(engine::WebRequest& done, bool error)> finish);
    void StartDownload(std::unique_ptr<engine::WebRequest> request,
                       std::function<void(engine::WebRequest& done, bool error)> finish);
    ServerRequest Form(std::string method, const std::string& url, bool isRealUrl, std::string body) const;
};
