#include "accounts/NetworkRequestManager.h"

#include "accounts/Configs.h"
#include "accounts/GameRecords.h"
#include "accounts/LocalUserData.h"
#include "accounts/NetworkSetting.h"
#include "core/LDebug.h"
#include "engine/device/SecureStore.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"

namespace {

NetworkRequestManager::ServerTransport& Transport() {
    static NetworkRequestManager::ServerTransport* transport = new NetworkRequestManager::ServerTransport();
    return *transport;
}

bool IsError(const engine::WebRequest& request) {
    return request.Result() == engine::WebRequestResult::ConnectionError ||
           request.Result() == engine::WebRequestResult::ProtocolError;
}

std::shared_ptr<engine::Texture> DecodePicture(const engine::Bytes& bytes, const std::string& name) {
    return engine::Texture::Decode(bytes.data(), bytes.size(), name);
}

}  // namespace

void NetworkRequestManager::SetServerTransport(ServerTransport transport) { Transport() = std::move(transport); }

std::string NetworkRequestManager::user_token() const {
    return engine::SecureStore::Get(LocalUserData::TokenSaveID).value_or("");
}

void NetworkRequestManager::SetUserToken(const std::string& value) {
    if (!engine::SecureStore::Set(LocalUserData::TokenSaveID, value))
        engine::Log::Error("[NetworkRequestManager] the login token could not be stored");
}

// --- the placeholders ------------------------------------------------------------------

NetworkRequestManager::ServerRequest NetworkRequestManager::Form(std::string method, const std::string& url,
                                                                 bool isRealUrl, std::string body) const {
    ServerRequest request;
    request.method = std::move(method);
    request.url = isRealUrl ? url : Configs::ApiUrl(url);
    if (request.method == "POST") request.headers.emplace_back("Content-Type", "application/json");
    if (!isRealUrl) {
        if (const std::string token = user_token(); !token.empty())
            request.headers.emplace_back("Authorization", "Bearer " + token);
    }
    request.body = std::move(body);
    return request;
}

engine::Routine NetworkRequestManager::PlaceholderRequest(ServerRequest request, TextResult actionResult) {
    co_await engine::NextFrame{};
    if (const ServerTransport& transport = Transport()) transport(request, std::move(actionResult));
}

void NetworkRequestManager::Get(const std::string& url, TextResult actionResult, bool isRealUrl) {
    StartRoutine(PlaceholderRequest(Form("GET", url, isRealUrl, {}), std::move(actionResult)));
}

void NetworkRequestManager::Post(const std::string& serverURL, const std::string& data, TextResult actionResult) {
    StartRoutine(PlaceholderRequest(Form("POST", serverURL, false, data), std::move(actionResult)));
}

// --- downloads and upload ----------------------------------------------------------------

engine::Routine NetworkRequestManager::Download(std::unique_ptr<engine::WebRequest> request,
                                                std::function<void(engine::WebRequest& done, bool error)> finish) {
    // The request lives in this frame: leaving the routine early disposes it.
    co_await request->Send();
    finish(*request, IsError(*request));
    request->Dispose();
}

void NetworkRequestManager::StartDownload(std::unique_ptr<engine::WebRequest> request,
                                          std::function<void(engine::WebRequest& done, bool error)> finish) {
    StartRoutine(Download(std::move(request), std::move(finish)));
}

void NetworkRequestManager::GetBytes(const std::string& url, BytesResult actionResult) {
    StartDownload(engine::WebRequest::Get(url), [actionResult](engine::WebRequest& done, bool error) {
        if (!actionResult) return;
        if (error) actionResult(true, done.Error(), nullptr);
        else actionResult(false, {}, &done.DownloadedBytes());
    });
}

void NetworkRequestManager::GetTexture(const std::string& url, TextureResult actionResult) {
    StartDownload(engine::WebRequest::Get(url), [actionResult, url](engine::WebRequest& done, bool error) {
        if (!actionResult) return;
        if (error) return actionResult(true, done.Error(), nullptr);
        auto texture = DecodePicture(done.DownloadedBytes(), url);
        if (!texture) return actionResult(true, "the download is not a readable picture", nullptr);
        actionResult(false, {}, std::move(texture));
    });
}

void NetworkRequestManager::GetAudioClip(const std::string& url, ClipResult actionResult,
                                         engine::AudioFormat audioType) {
    StartDownload(engine::WebRequest::Get(url), [actionResult, url, audioType](engine::WebRequest& done, bool error) {
        if (!actionResult) return;
        if (error) return actionResult(true, done.Error(), nullptr);
        engine::Bytes bytes = done.DownloadedBytes();
        auto clip = audioType == engine::AudioFormat::Wav ? engine::AudioClip::FromWav(std::move(bytes), url)
                                                          : engine::AudioClip::FromBytes(std::move(bytes), url);
        if (!clip) return actionResult(true, "the download is not a readable sound", nullptr);
        actionResult(false, {}, std::move(clip));
    });
}

void NetworkRequestManager::_GetAudioClip(const std::string& url, ClipResult actionResult) {
    GetAudioClip(url, std::move(actionResult), engine::AudioFormat::Wav);
}

void NetworkRequestManager::UploadByPut(const std::string& url, const engine::Bytes& contentBytes,
                                        std::function<void(bool error)> actionResult) {
    auto request = engine::WebRequest::Put(url, contentBytes, "");
    request->SetRequestHeader("Content-Type", "");
    StartDownload(std::move(request), [actionResult](engine::WebRequest&, bool error) {
        if (actionResult) actionResult(error);
    });
}

// --- word lookup ----------------------------------------------------------------------------

engine::Routine NetworkRequestManager::GetWordExplain(std::string word, TextResult actionResult, bool isRealUrl) {
    const std::string url = Configs::Instance().wordExplainHost2 + word;
    LDebug::Log(url);
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(NetworkSetting::Instance().NetConnectTimeout);
    co_await request->Send();
    const bool error = IsError(*request);
    std::string text;
    bool failed = error;
    if (error) {
        text = request->Error();
        LDebug::Log("NetWork error", text);
    } else {
        text = request->DownloadedText();
        engine::Log::Info(text);
        if (!isRealUrl) {
            auto envelope = engine::RecordFromJson<Models::Data>(text);
            if (!envelope) {
                failed = true;
                text = "the reply is not a data envelope: " + envelope.error();
                engine::Log::Error("[NetworkRequestManager] " + text);
            } else if (auto plain = AES::Decode(envelope->data)) {
                text = *plain;
            } else {
                failed = true;
                text = "the reply's payload could not be deciphered: " + plain.error();
            }
        }
    }
    if (actionResult) actionResult(failed, text);
    request->Dispose();
}
