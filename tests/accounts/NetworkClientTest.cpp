/*
 * Drives the request manager, the user service stub, the word lookups and the payload cipher
 * against an HTTP server on the loopback. The fixture starts that server with Route as its answer
 * table, writes its address into the Configs table and clears the cached settings. Requests to the
 * game server go nowhere until a test installs a transport, while word lookups, downloads and
 * uploads need none. Replies arrive while frames run, so tests wait with RunUntil and then compare
 * what the client was told with what the server saw.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "accounts/Configs.h"
#include "accounts/LocalUserData.h"
#include "accounts/LocalUserSystem.h"
#include "accounts/NetworkRequestManager.h"
#include "accounts/NetworkSetting.h"
#include "accounts/UserServiceStub.h"
#include "core/GameConfig.h"
#include "core/GameTestSupport.h"
#include "engine/device/AdvertisingId.h"
#include "engine/formats/Aes.h"
#include "engine/formats/Base64.h"
#include "engine/formats/Json.h"
#include "engine/net/WebRequest.h"
#include "tests/accounts/HttpLoopback.h"

using namespace game_test;

namespace {

constexpr const char* kKey = "0123456789abcdef0123456789ABCDEF";

// A 2 x 2 PNG and a short 8 kHz mono WAV, made once.
std::string& Picture() {
    // The static initialiser runs the lambda once, and the language guards that first call if
    // several threads ask together. The encoded bytes come by way of a temporary file, read back
    // in binary mode so that no byte is translated.
    static std::string bytes = [] {
        const auto file = std::filesystem::temp_directory_path() / "gf-accounts-picture.png";
        engine::Texture texture(2, 2, "dot");
        texture.Fill(engine::Color32{200, 40, 40, 255});
        texture.SavePng(file);
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(file);
        return text;
    }();
    return bytes;
}

// Builds the file by hand: 44 header bytes, then 800 silent 16-bit samples. At 8000 samples a
// second they last 0.1 s, the length the download test expects.
std::string Sound() {
    const uint32_t samples = 800, dataBytes = samples * 2;
    std::string wav = "RIFF";
    // Appending the low byte first gives the little-endian order RIFF needs on any host: 8000 is
    // 0x1F40 and becomes 40 1F 00 00.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff); };
    // The RIFF size counts what follows this field: 36 more header bytes and 1600 of data make
    // 1636.
    u32(36 + dataBytes);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes per second: 8000 samples of 2 bytes. The next two fields, 2 bytes per frame and 16
    // bits per sample, describe the same layout, so all three change together.
    u32(16000);
    u16(2);
    u16(16);
    wav += "data";
    u32(dataBytes);
    wav += std::string(dataBytes, '\0');
    return wav;
}

// Matches whole paths, apart from the prefix case for /user/. Whatever falls through gets a 404,
// and the failure tests count on that for addresses such as /nothing, /words/unknown and all below
// /nowhere/.
Answer Route(const SeenRequest& r) {
    if (r.path == "/auth/signinD")
        return {200, R"({"user_id":501,"username":"Guest501","token":"srv-7f3c-token","server_time":1000})"};
    if (r.path == "/game/config2") return {200, R"({"canRedeem":true,"cost":{"lotto":2}})"};
    if (r.path == "/ip1/json") return {200, R"({"ip":"9.9.9.9","city":"Lyon","country":"FR"})"};
    if (r.path == "/ip2/json") return {200, R"({"city":"Reno","countryCode":"US"})"};
    if (r.path == "/words/gear") return {200, "a toothed wheel", "text/plain"};
    if (r.path == "/words/cog") {
        // Sealed with the key that SetUp writes as payloadKey, so the client can open it. Base64
        // has no quotes or backslashes, so the result can go into the JSON string without
        // escaping.
        auto sealed = engine::Aes::EncryptEcbToBase64(engine::AsBytes(std::string_view(kKey)), "a small gear");
        return {200, std::string(R"({"success":true,"data":")") + *sealed + "\"}"};
    }
    if (r.path == "/words/empty") return {200, R"({"success":true})"};
    // Valid Base64, but its 16 characters, two of them padding, hold 10 bytes, which is not a
    // whole number of 16-byte cipher blocks.
    if (r.path == "/words/garbled") return {200, R"({"success":true,"data":"bm90IGNpcGhlcg=="})"};
    if (r.path == "/words/plain") return {200, "not json", "text/plain"};
    // None of the three bytes is zero, so a string built from this literal keeps them all.
    if (r.path == "/bytes") return {200, "\x01\x02\x03", "application/octet-stream"};
    if (r.path == "/upload") return {200, ""};
    if (r.path == "/picture") return {200, Picture(), "image/png"};
    if (r.path == "/sound") return {200, Sound(), "audio/wav"};
    // With a start position of 0, rfind can match at the beginning only, which makes this a prefix
    // test.
    if (r.path.rfind("/user/", 0) == 0) return {200, R"({"ok":true})"};
    return {404, "no such page", "text/plain"};
}

}  // namespace

class NetworkClient : public GameTest {
protected:
    // The order counts: the server must exist before its address is written into the table, and
    // the caches are cleared after the writing, so that the next read finds the hosts of this
    // test.
    void SetUp() override {
        GameTest::SetUp();
        NetworkRequestManager::ResetForNewRun();
        server_ = std::make_unique<HttpLoopback>(Route);
        UsePrivateResources();
        // With B as the server's address, the table holds apiHost B/, ipInfoHost1 B/ip1,
        // ipInfoHost2 B/ip2 and wordExplainHost2 B/words/, which are the path groups Route
        // answers.
        WriteTable("Configs", R"({"apiHost":")" + server_->BaseUrl() + R"(/","ipInfoHost1":")" + server_->BaseUrl() +
                                  R"(/ip1","ipInfoHost2":")" + server_->BaseUrl() + R"(/ip2","wordExplainHost2":")" +
                                  server_->BaseUrl() + R"(/words/","payloadKey":")" + kKey + "\"}");
        Configs::ClearCache();
        NetworkSetting::ClearCache();
    }
    void TearDown() override {
        // The transport is set through a static function and would stay in place for the next
        // test. Requests still under way are aborted before the server is destroyed, so none is
        // left waiting for an answer from it.
        NetworkRequestManager::SetServerTransport({});
        engine::WebRequest::AbortAll();
        server_.reset();
        Configs::ClearCache();
        NetworkSetting::ClearCache();
        GameTest::TearDown();
    }

    // Sends what the placeholders formed to the loopback server.
    static void InstallLoopbackTransport() {
        NetworkRequestManager::SetServerTransport([](const NetworkRequestManager::ServerRequest& r,
                                                     NetworkRequestManager::TextResult done) {
            // Anything but POST goes out as a GET, and its body is dropped.
            auto request = r.method == "POST" ? engine::WebRequest::Post(r.url, std::string_view(r.body), "")
                                              : engine::WebRequest::Get(r.url);
            for (const auto& [name, value] : r.headers) request->SetRequestHeader(name, value);
            // The callback is captured by value because this function returns before the reply
            // arrives.
            engine::WebRequest::SendAndForget(std::move(request), [done](engine::WebRequest& w) {
                const bool error = w.Result() != engine::WebRequestResult::Success;
                // A failed request passes on the reply's body if there is one, such as "no such
                // page" from a 404, and the transport's own error text otherwise. A success passes
                // its body even when that is empty.
                done(error, error && w.DownloadedText().empty() ? w.Error() : w.DownloadedText());
            });
        });
    }

    // Frames until `done` holds (or about five seconds of real time pass).
    static bool RunUntil(const std::function<bool()>& done) {
        // Each round moves game time by 1/60 s but sleeps 2 ms of real time, which the sockets
        // need. A full wait therefore covers about 42 s of game time, so timers that run on frames
        // can fire well within it.
        for (int i = 0; i < 2500 && !done(); ++i) {
            Run(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, so that a condition met in the last round still counts. The condition
        // is called many times and must have no side effects.
        return done();
    }

    NetworkRequestManager& Requests() { return *NetworkRequestManager::Instance(); }

    std::unique_ptr<HttpLoopback> server_;
};

TEST_F(NetworkClient, GetAndPostAreInertPlaceholders) {
    int answers = 0;
    Requests().Get("game/config2", [&](bool, const std::string&) { ++answers; });
    Requests().Post("/user/info", "{}", [&](bool, const std::string&) { ++answers; });
    UserServiceStub().FetchGameConfig([&](const Models::GameConfigs*, bool) { ++answers; });
    // Half a second of game time with short real pauses gives a stray request the chance to go out
    // and be answered. RunUntil does not fit, as there is no event to wait for.
    for (int i = 0; i < 30; ++i) {
        Run(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(server_->Seen().empty());
}

TEST_F(NetworkClient, ServerRequestsCarryTheirPathsAndBodies) {
    InstallLoopbackTransport();
    LocalUserData& local = App::Instance().LocalUser();
    Models::IPInfo second;
    second.city = "Reno";
    second.country = "US";
    local.SetIpInfo2(second);

    UserServiceStub stub;
    std::optional<Models::User> signedIn;
    // Copies the record out, so nothing depends on the pointer once the callback has returned.
    stub.GuestLogin([&](const Models::User* user, bool ok) {
        if (ok && user) signedIn = *user;
    });
    ASSERT_TRUE(RunUntil([&] { return signedIn.has_value(); }));
    EXPECT_TRUE(signedIn->IsFetchFormService);
    EXPECT_EQ(signedIn->user_id, 501);
    EXPECT_EQ(signedIn->token, "srv-7f3c-token");

    bool configOk = false;
    stub.FetchGameConfig([&](const Models::GameConfigs* config, bool ok) { configOk = ok && config && config->canRedeem; });
    std::optional<bool> infoOk;
    stub.UpdateUserInfo([&](bool ok) { infoOk = ok; }, "Rook \"the\" Bold", "7");
    stub.UpdateUserProfile(R"({"init":true})");
    // Pasted in unescaped, this text would end the JSON string and add a field "x". The body check
    // below wants it to arrive as a single value.
    App::Instance().GetSystem<LocalUserSystem>().SetReferUser("12\",\"x\":\"y");
    // Five requests in all: the sign-in above, then config, user info, profile and refer user. The
    // server sees a request before the client hears the answer, so the answers get their own wait
    // on the next line.
    ASSERT_TRUE(RunUntil([&] { return server_->Seen().size() == 5; }));
    ASSERT_TRUE(RunUntil([&] { return configOk && infoOk.has_value(); }));
    EXPECT_TRUE(*infoOk);

    const auto seen = server_->Seen();
    std::map<std::string, SeenRequest> byPath;
    // Looked up by path because the order of arrival is not fixed. Two requests to one path would
    // fall into one entry, which the count of 5 then shows.
    for (const auto& r : seen) byPath[r.path] = r;
    ASSERT_EQ(byPath.size(), 5u);

    const SeenRequest& signIn = byPath.at("/auth/signinD");
    EXPECT_EQ(signIn.method, "POST");
    EXPECT_EQ(signIn.contentType, "application/json");
    const auto body = *engine::JsonParse(signIn.body);
    EXPECT_EQ(body["device_id"], engine::AdvertisingId::DeviceUniqueId() + GameConfig::Instance().DebugUserString);
    EXPECT_EQ(body["city"], "Reno");  // only the second record: its place is used
    EXPECT_EQ(body["country"], "US");
    EXPECT_FALSE(body.contains("last_login"));

    EXPECT_EQ(byPath.at("/game/config2").method, "GET");
    EXPECT_EQ(byPath.at("/user/info").body, R"({"username":"Rook \"the\" Bold","avatar_url":"7"})");
    EXPECT_EQ(byPath.at("/user/updateUserProfile").body, R"({"profile":"{\"init\":true}"})");
    EXPECT_EQ(byPath.at("/user/refer/set").body, R"({"refer_user":"12\",\"x\":\"y"})");
}

TEST_F(NetworkClient, TheLoginTokenLivesOnlyInTheSecureStore) {
    InstallLoopbackTransport();
    EXPECT_FALSE(Requests().isLogin());
    LocalUserSystem& system = App::Instance().GetSystem<LocalUserSystem>();
    // With the stub as its service the system takes the whole route: request, reply, user record,
    // secure store.
    system.UseService(std::make_unique<UserServiceStub>());
    std::optional<bool> loggedIn;
    system.GuestLogin([&](bool ok) { loggedIn = ok; });
    ASSERT_TRUE(RunUntil([&] { return loggedIn.has_value(); }));
    EXPECT_TRUE(*loggedIn);
    EXPECT_TRUE(Requests().isLogin());
    EXPECT_EQ(App::Instance().LocalUser().Token, "srv-7f3c-token");
    EXPECT_EQ(engine::SecureStore::Get("user_token"), "srv-7f3c-token");
    EXPECT_FALSE(engine::Prefs::HasKey("user_token"));
    EXPECT_TRUE(App::Instance().LocalUser().User.HasLoginTime());

    // Later requests to the game server carry it.
    system.SetUpdateUserName("Rook");
    // The sign-in was the first request, so back() is the name update, the first one sent with the
    // token known.
    ASSERT_TRUE(RunUntil([&] { return server_->Seen().size() == 2; }));
    EXPECT_EQ(server_->Seen().back().authorization, "Bearer srv-7f3c-token");
    EXPECT_EQ(CountContaining("srv-7f3c-token"), 0);
}

TEST_F(NetworkClient, IpLookupsAndServerFailures) {
    InstallLoopbackTransport();
    UserServiceStub stub;
    std::vector<std::string> cities;
    // The record is read only on success, as a failed lookup may come without one.
    stub.FetchIPInfo1([&](const Models::IPInfo* info, bool ok) { cities.push_back(ok ? info->city : "-"); });
    stub.FetchIPInfo2([&](const Models::IPInfo* info, bool ok) { cities.push_back(ok ? info->city : "-"); });
    ASSERT_TRUE(RunUntil([&] { return cities.size() == 2; }));
    // The two lookups may finish in either order.
    std::sort(cities.begin(), cities.end());
    EXPECT_EQ(cities, (std::vector<std::string>{"Lyon", "Reno"}));
    const IpInfoGroup& group = App::Instance().LocalUser().IpGroup;
    ASSERT_TRUE(group.IPInfo_1);  // the first lookup stores its record itself
    EXPECT_EQ(group.IPInfo_1->ip, "9.9.9.9");
    EXPECT_FALSE(group.IPInfo_2);  // the second leaves it to the caller

    // A server that answers with an error status.
    WriteTable("Configs", R"({"apiHost":")" + server_->BaseUrl() + R"(/nowhere/"})");
    // Drops the hosts cached since SetUp; otherwise the requests below could still reach the
    // working address. The server stays up, so these are failures by status, not by connection.
    Configs::ClearCache();
    std::optional<bool> login, info;
    // Turns true on either sign of success, so the check below demands both a false flag and a
    // null record.
    stub.GuestLogin([&](const Models::User* user, bool ok) { login = ok || user; });
    stub.UpdateUserInfo([&](bool ok) { info = ok; }, "a", "b");
    ASSERT_TRUE(RunUntil([&] { return login && info; }));
    EXPECT_FALSE(*login);
    EXPECT_FALSE(*info);
}

TEST_F(NetworkClient, PayloadCipher) {
    // 1..15 bytes: one block; 16 bytes: PKCS7 adds a whole block.
    struct Case {
        std::string plain;
        // Base64 writes 4 characters for every 3 bytes begun: one block of 16 bytes gives 24, two
        // blocks give 44.
        size_t base64Length;
    };
    // Lengths count bytes, not characters: the last text has 23 characters but 25 bytes in UTF-8,
    // and is padded to 32.
    for (const Case& c : {Case{"a", 24}, Case{std::string(15, 'x'), 24}, Case{std::string(16, 'x'), 44},
                          Case{"h\xC3\xA9llo w\xC3\xB6rld, gears turn", 44}}) {
        auto sealed = AES::Encode(c.plain);
        ASSERT_TRUE(sealed.ok()) << c.plain;
        EXPECT_EQ(sealed->size(), c.base64Length) << c.plain;
        auto back = AES::Decode(*sealed);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(*back, c.plain);
    }
    // Empty text is a case of its own: it stays empty instead of becoming a block of padding.
    EXPECT_EQ(*AES::Encode(""), "");
    EXPECT_EQ(*AES::Decode(""), "");
    // Equal input blocks give equal output blocks (the server's ECB form).
    auto twoBlocks = engine::Base64Decode(*AES::Encode(std::string(32, 'q')));
    ASSERT_TRUE(twoBlocks.ok());
    // The 32 equal bytes fill two blocks and padding adds a third, so this compares bytes 0-15
    // with 16-31 and leaves the padding out.
    EXPECT_TRUE(std::equal(twoBlocks->begin(), twoBlocks->begin() + 16, twoBlocks->begin() + 16));

    EXPECT_FALSE(AES::Decode("%%%not base64").ok());
    EXPECT_FALSE(AES::Decode("bm90IGNpcGhlcg==").ok());
    // An AES key has 16, 24 or 32 bytes; this one has 5.
    WriteTable("Configs", R"({"payloadKey":"short"})");
    Configs::ClearCache();
    EXPECT_FALSE(AES::Encode("a").ok());
    // One log line for each refusal: text that is not Base64, data that is not whole blocks, and
    // the short key.
    EXPECT_EQ(CountContaining("[AES]"), 3);
}

TEST_F(NetworkClient, WordLookups) {
    struct Case {
        const char* word;
        // With true the reply's body is the text itself; with false it is a JSON envelope whose
        // data field has to be deciphered.
        bool isRealUrl;
        bool error;
        std::string text;
    };
    const Case cases[] = {
        {"gear", true, false, "a toothed wheel"},
        {"cog", false, false, "a small gear"},
        {"empty", false, false, ""},  // an envelope without data: nothing to decipher
        {"garbled", false, true, ""},  // a payload that does not decipher is a failure
        {"plain", false, true, ""},    // not an envelope: a failure, and the caller hears it
        {"unknown", true, true, ""},
    };
    for (const Case& c : cases) {
        std::optional<std::pair<bool, std::string>> got;
        // The callback writes to a variable of this loop round by reference, so the wait below has
        // to see it called before the round ends.
        Requests().StartRoutine(Requests().GetWordExplain(
            c.word, [&](bool error, const std::string& text) { got = {error, text}; }, c.isRealUrl));
        ASSERT_TRUE(RunUntil([&] { return got.has_value(); })) << c.word;
        EXPECT_EQ(got->first, c.error) << c.word;
        // The text that comes with a failure is not fixed here, so it is compared on success only.
        if (!c.error) {
            EXPECT_EQ(got->second, c.text) << c.word;
        }
    }
}

TEST_F(NetworkClient, DownloadsAndUpload) {
    std::optional<engine::Bytes> bytes;
    std::optional<std::string> missing;
    Requests().GetBytes(server_->BaseUrl() + "/bytes", [&](bool error, const std::string&, const engine::Bytes* b) {
        if (!error && b) bytes = *b;
    });
    // A failed download must bring a reason and no bytes; with bytes present the wait would run
    // out.
    Requests().GetBytes(server_->BaseUrl() + "/nothing", [&](bool error, const std::string& text, const engine::Bytes* b) {
        if (error && !b) missing = text;
    });
    ASSERT_TRUE(RunUntil([&] { return bytes && missing; }));
    EXPECT_EQ(*bytes, (engine::Bytes{1, 2, 3}));
    EXPECT_FALSE(missing->empty());

    std::vector<bool> uploads;
    Requests().UploadByPut(server_->BaseUrl() + "/upload", engine::Bytes{'a', 'b'},
                           [&](bool error) { uploads.push_back(error); });
    // An empty body still has to be sent: the server is expected to see both uploads.
    Requests().UploadByPut(server_->BaseUrl() + "/upload", engine::Bytes{}, [&](bool error) { uploads.push_back(error); });
    ASSERT_TRUE(RunUntil([&] { return uploads.size() == 2; }));
    // The callbacks report errors, so false stands for success.
    EXPECT_EQ(uploads, (std::vector<bool>{false, false}));
    std::vector<std::string> bodies;
    // The server has also seen the downloads above, hence the test on the path.
    for (const auto& r : server_->Seen())
        if (r.path == "/upload") {
            EXPECT_EQ(r.method, "PUT");
            EXPECT_TRUE(r.contentType.empty()) << r.contentType;
            bodies.push_back(r.body);
        }
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"", "ab"}));

    std::optional<bool> textureError;
    std::shared_ptr<engine::Texture> picture;
    // This address answers 200 with three bytes, so the failure comes from decoding, not from the
    // transfer.
    Requests().GetTexture(server_->BaseUrl() + "/bytes",
                          [&](bool error, const std::string&, std::shared_ptr<engine::Texture> t) {
                              textureError = error && !t;
                          });
    Requests().GetTexture(server_->BaseUrl() + "/picture",
                          [&](bool error, const std::string&, std::shared_ptr<engine::Texture> t) {
                              if (!error) picture = t;
                          });
    std::optional<bool> clipError;
    engine::AudioClipPtr sound;
    Requests().GetAudioClip(
        server_->BaseUrl() + "/bytes",
        [&](bool error, const std::string&, engine::AudioClipPtr clip) { clipError = error && !clip; },
        engine::AudioFormat::Wav);
    Requests()._GetAudioClip(server_->BaseUrl() + "/sound", [&](bool error, const std::string&, engine::AudioClipPtr clip) {
        if (!error) sound = clip;
    });
    ASSERT_TRUE(RunUntil([&] { return textureError && clipError && picture && sound; }));
    EXPECT_TRUE(*textureError);  // three bytes are no picture
    EXPECT_TRUE(*clipError);     // nor a sound
    EXPECT_EQ(picture->Width(), 2);
    // 200 is the red that Picture fills in, so the pixels have survived saving, transfer and
    // loading.
    EXPECT_EQ(picture->GetPixel(1, 1).r, 200);
    EXPECT_NEAR(sound->length(), 0.1f, 0.001f);
}
