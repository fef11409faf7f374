/*
 * Tests WebRequest against a loopback server whose Route function turns each target into a fixed
 * reply. Send only starts a request; results and callbacks come out of later polling, so the tests
 * pump PollAll in a loop or, in the routine test, step whole application frames. The online flag,
 * the extra CA file and the set of active requests are shared by the whole process, so the fixture
 * resets them around each test. The curl loader is tested separately, without the fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "LoopbackServer.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using net_test::HttpRequest;
using net_test::HttpResponse;
using net_test::LoopbackServer;

// Routes of the test server.
HttpResponse Route(const HttpRequest& r) {
    // A default HttpResponse is already 200 OK, so the branches set only what differs. A target
    // without a branch gets 400.
    HttpResponse res;
    if (r.target == "/hello") {
        res.body = "hello world";
        res.headers = {{"Content-Type", "text/plain"}, {"X-Reply", "yes"}};
    } else if (r.target == "/echo") {
        res.body = r.body;
        // Copies what the server received into response headers, so a test can check the sent
        // method and headers from the reply alone.
        res.headers = {{"X-Method", r.method}, {"X-Content-Type", r.Header("Content-Type")},
                       {"X-Token", r.Header("X-Token")}};
    } else if (r.target == "/missing") {
        res.status = 404;
        res.reason = "Not Found";
        res.body = "no such page";
    } else if (r.target == "/broken") {
        res.status = 500;
        res.reason = "Internal Server Error";
    } else if (r.target == "/slow") {
        // Far longer than the 0.3 second timeout tested against it. The wait is cut short when the
        // server stops, so it does not hold up the end of a test.
        res.delayMs = 5000;
        res.body = "late";
    } else if (r.target == "/big") {
        res.body = std::string(1000, 'b');
    } else if (r.target == "/moved") {
        res.status = 302;
        res.reason = "Found";
        res.headers = {{"Location", "/hello"}};
    } else if (r.target == "/to-file") {
        res.status = 302;
        res.reason = "Found";
        res.headers = {{"Location", "file:///etc/hostname"}};
    } else {
        res.status = 400;
        res.reason = "Bad Request";
    }
    return res;
}

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        Device::SetOnline(true);
        WebRequest::SetExtraCaFile({});
    }
    void TearDown() override {
        // Comes first so that requests left over from the test end while server_ still exists;
        // fixture members are destroyed only after TearDown.
        WebRequest::AbortAll();
        WebRequest::SetExtraCaFile({});
        Device::SetOnline(true);
        Log::SetConsoleEnabled(true);
    }

    // Polls as the frame loop would until the request is done (or 15 s pass).
    static void Pump(const WebRequest& r) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // Running out of time is not reported here; the caller's checks on the result fail
        // instead. PollAll moves every active request forward, not just r.
        while (!r.IsDone() && std::chrono::steady_clock::now() < deadline) {
            WebRequest::PollAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Polls for a fixed time whatever happens, for tests that must show that nothing more arrives.
    static void PumpFor(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            WebRequest::PollAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Built anew for each test, so the request list and connection count start out empty.
    LoopbackServer server_{Route};
};

TEST_F(WebRequestTest, GetDownloadsBodyAndHeadersWithCallbackAfterSend) {
    auto req = WebRequest::Get(server_.BaseUrl() + "/hello");
    ASSERT_TRUE(req->SetRequestHeader("X-Token", "abc"));
    int calls = 0;
    req->OnComplete([&](WebRequest& r) {
        ++calls;
        EXPECT_TRUE(r.IsDone());
    });
    Completion done = req->Send();
    EXPECT_EQ(calls, 0);  // never inside Send
    EXPECT_FALSE(done.IsDone());
    Pump(*req);
    EXPECT_TRUE(done.IsDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(req->Result(), WebRequestResult::Success) << req->Error();
    EXPECT_EQ(req->ResponseCode(), 200);
    EXPECT_EQ(req->DownloadedText(), "hello world");
    // The server sent "X-Reply", so this also shows that the lookup ignores case.
    EXPECT_EQ(req->GetResponseHeader("x-reply"), "yes");
    EXPECT_EQ(req->Error(), "");
    ASSERT_EQ(server_.Requests().size(), 1u);
    EXPECT_EQ(server_.Requests()[0].method, "GET");
    EXPECT_EQ(server_.Requests()[0].Header("X-Token"), "abc");
    // Further polling must not run the callback a second time.
    PumpFor(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

TEST_F(WebRequestTest, PostAndPutSendRawBodiesWithContentType) {
    struct C {
        const char* method;
        // The exact pointer type picks the overload taking Bytes, since Post and Put also accept
        // text. Default arguments do not carry over to a pointer, so the content type is passed
        // explicitly.
        std::unique_ptr<WebRequest> (*make)(std::string, Bytes, std::string);
    };
    // Holds a zero byte, a byte that is not valid UTF-8 and a line break, so treating the body as
    // text or stopping at the zero would change it.
    const Bytes body{'a', 0x00, 0xFF, '\r', '\n', 'z'};
    for (const C& c : {C{"POST", &WebRequest::Post}, C{"PUT", &WebRequest::Put}}) {
        auto req = c.make(server_.BaseUrl() + "/echo", body, "application/x-test");
        req->SetRequestHeader("X-Token", "t1");
        req->Send();
        Pump(*req);
        EXPECT_EQ(req->Result(), WebRequestResult::Success) << req->Error();
        EXPECT_EQ(req->DownloadedBytes(), body) << c.method;
        EXPECT_EQ(req->GetResponseHeader("X-Method"), c.method);
        EXPECT_EQ(req->GetResponseHeader("X-Content-Type"), "application/x-test");
        EXPECT_EQ(req->GetResponseHeader("X-Token"), "t1");
    }
    // No content type is given for this text body, so the form type expected below is the default.
    auto form = WebRequest::Post(server_.BaseUrl() + "/echo", std::string_view("a=1&b=2"));
    form->Send();
    Pump(*form);
    EXPECT_EQ(form->DownloadedText(), "a=1&b=2");
    // The text is not JSON; the parse failure is returned as a value and the request itself
    // remains usable.
    EXPECT_FALSE(form->DownloadedJson().ok());
    EXPECT_EQ(form->GetResponseHeader("X-Content-Type"), "application/x-www-form-urlencoded");
    auto json = WebRequest::Put(server_.BaseUrl() + "/echo", std::string_view("{\"v\":2}"), "application/json");
    json->Send();
    Pump(*json);
    ASSERT_TRUE(json->DownloadedJson().ok());
    EXPECT_EQ((*json->DownloadedJson())["v"], 2);
    // Even without a body the method has to remain POST.
    auto empty = WebRequest::Post(server_.BaseUrl() + "/echo", Bytes{});
    empty->Send();
    Pump(*empty);
    EXPECT_EQ(empty->Result(), WebRequestResult::Success);
    EXPECT_EQ(empty->GetResponseHeader("X-Method"), "POST");
}

TEST_F(WebRequestTest, HttpErrorsAreProtocolErrorsWithCode) {
    struct C {
        const char* path;
        long code;
        const char* error;
    };
    // The error text is the status line of the reply, so it depends on the reason set in Route as
    // well as on the code.
    for (const C& c : {C{"/missing", 404, "HTTP/1.1 404 Not Found"}, C{"/broken", 500, "HTTP/1.1 500 Internal Server Error"}}) {
        auto req = WebRequest::Get(server_.BaseUrl() + c.path);
        req->Send();
        Pump(*req);
        EXPECT_EQ(req->Result(), WebRequestResult::ProtocolError) << c.path;
        EXPECT_EQ(req->ResponseCode(), c.code);
        EXPECT_EQ(req->Error(), c.error);
    }
    auto req = WebRequest::Get(server_.BaseUrl() + "/missing");
    req->Send();
    Pump(*req);
    EXPECT_EQ(req->DownloadedText(), "no such page");  // the error page is still readable
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyToHttp) {
    auto req = WebRequest::Get(server_.BaseUrl() + "/moved");
    req->Send();
    Pump(*req);
    EXPECT_EQ(req->Result(), WebRequestResult::Success) << req->Error();
    EXPECT_EQ(req->DownloadedText(), "hello world");

    auto toFile = WebRequest::Get(server_.BaseUrl() + "/to-file");
    toFile->Send();
    Pump(*toFile);
    // The first reply, a 302, arrives normally; it is the step to a file: address that is refused,
    // and none of that file may show up as downloaded data.
    EXPECT_EQ(toFile->Result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(toFile->DownloadedBytes().empty());
}

TEST_F(WebRequestTest, TimeoutIsAConnectionError) {
    auto req = WebRequest::Get(server_.BaseUrl() + "/slow");
    req->SetTimeout(0.3);
    req->Send();
    Pump(*req);
    EXPECT_EQ(req->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(req->Error(), "Request timeout");
    // No status line arrived before the timeout, so the code stays 0.
    EXPECT_EQ(req->ResponseCode(), 0);
}

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
    auto req = WebRequest::Get("http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/x");
    req->Send();
    Pump(*req);
    EXPECT_EQ(req->Result(), WebRequestResult::ConnectionError);
    // A code of 0 together with a filled error tells a failed connection from an HTTP error reply.
    EXPECT_EQ(req->ResponseCode(), 0);
    EXPECT_FALSE(req->Error().empty());
}

TEST_F(WebRequestTest, OfflineFailsFastWithoutTouchingTheNetwork) {
    Device::SetOnline(false);
    auto req = WebRequest::Get(server_.BaseUrl() + "/hello");
    bool called = false;
    req->Send([&](WebRequest&) { called = true; });
    EXPECT_FALSE(req->IsDone());  // delivered by the next poll, not inline
    // A single poll is enough, as there is no transfer to wait for. The connection count of 0
    // below proves that the server was not contacted.
    WebRequest::PollAll();
    EXPECT_TRUE(req->IsDone());
    EXPECT_TRUE(called);
    EXPECT_EQ(req->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(server_.ConnectionCount(), 0);
}

TEST(CurlLibrary, LoadsWholeOnceAndARefusedOneSaysWhy) {
    std::string error;
    EXPECT_TRUE(CanLoadCurlLibrary({"libcurl.so.4"}, error)) << error;
    const CurlApi* api = Curl();
    ASSERT_NE(api, nullptr);
    // Callers may keep the pointer, since a later call returns the same table.
    EXPECT_EQ(Curl(), api);  // one table for the process
    EXPECT_NE(api->ssl_ctx_get_cert_store, nullptr) << "curl here runs on OpenSSL";
    // The same error string is used again, so a refusal has to fill in its own message, including
    // the name of the library it tried.
    EXPECT_FALSE(CanLoadCurlLibrary({"libgearfront-no-such-curl.so"}, error));
    EXPECT_NE(error.find("libgearfront-no-such-curl.so"), std::string::npos) << error;
    // This library can be opened but has no curl functions, so the refusal comes from looking up
    // symbols and not from loading the file. It must be installed where the test runs.
    EXPECT_FALSE(CanLoadCurlLibrary({"libSDL2-2.0.so.0"}, error));
    EXPECT_NE(error.find("has no curl_"), std::string::npos) << error;
}

TEST_F(WebRequestTest, OnlyHttpUrlsAreFetched) {
    // Bad addresses are not refused by Get or Send; they end as a ConnectionError like a failed
    // transfer.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://x", "not a url", ""}) {
        auto req = WebRequest::Get(url);
        req->Send();
        Pump(*req);
        EXPECT_EQ(req->Result(), WebRequestResult::ConnectionError) << url;
        EXPECT_TRUE(req->DownloadedBytes().empty()) << url;
    }
}

TEST_F(WebRequestTest, MalformedHeadersAreRefused) {
    auto req = WebRequest::Get(server_.BaseUrl() + "/echo");
    // A line break in the value would start a second header on the wire. The call returns false
    // and the request can still be used, as the send further down shows.
    EXPECT_FALSE(req->SetRequestHeader("X-A", "b\r\nX-Injected: 1"));
    EXPECT_FALSE(req->SetRequestHeader("Bad Name", "v"));
    EXPECT_FALSE(req->SetRequestHeader("", "v"));
    EXPECT_TRUE(req->SetRequestHeader("X-Token", "first"));
    EXPECT_TRUE(req->SetRequestHeader("x-token", "second"));  // replaces
    req->Send();
    Pump(*req);
    ASSERT_EQ(server_.Requests().size(), 1u);
    EXPECT_EQ(server_.Requests()[0].Header("X-Injected"), "");
    EXPECT_EQ(server_.Requests()[0].Header("X-Token"), "second");
}

TEST_F(WebRequestTest, DownloadLimitFailsTheRequest) {
    auto req = WebRequest::Get(server_.BaseUrl() + "/big");
    // The body has 1000 bytes, so the limit of 100 is passed during the download, and the error
    // text names that limit.
    req->SetMaxDownloadBytes(100);
    req->Send();
    Pump(*req);
    EXPECT_EQ(req->Result(), WebRequestResult::ConnectionError);
    EXPECT_NE(req->Error().find("larger than 100"), std::string::npos);
}

TEST_F(WebRequestTest, DisposedDestroyedOrOrphanedRequestsEndSilently) {
    int calls = 0;
    auto disposed = WebRequest::Get(server_.BaseUrl() + "/slow");
    Completion c = disposed->Send([&](WebRequest&) { ++calls; });
    // Lets the transfer get started, so that Dispose acts on a request in progress.
    WebRequest::PollAll();
    disposed->Dispose();
    EXPECT_TRUE(c.IsDone());  // waiting routines are released
    EXPECT_TRUE(disposed->IsDisposed());

    auto destroyed = WebRequest::Get(server_.BaseUrl() + "/slow");
    destroyed->Send([&](WebRequest&) { ++calls; });
    WebRequest::PollAll();
    // Destroying the request object must cancel the callback too; no Dispose call is needed first.
    destroyed.reset();

    auto owner = std::make_shared<int>(1);
    auto orphan = WebRequest::Get(server_.BaseUrl() + "/hello");
    orphan->SetOwner(std::weak_ptr<void>(owner));
    orphan->Send([&](WebRequest&) { ++calls; });
    // Drops the last shared_ptr, so the weak_ptr held as owner expires before the request is
    // polled. The request still becomes done, but its callback is skipped.
    owner.reset();
    // Leaves time for a stray callback from any of the three requests to show up in calls.
    PumpFor(300);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(orphan->IsDone());
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

TEST_F(WebRequestTest, PoolOwnedRequestsAreFreedAfterTheirCallback) {
    std::string text;
    // Ownership moves into the call, so the test has no request to pass to Pump and waits for the
    // text set by the callback instead.
    WebRequest::SendAndForget(WebRequest::Get(server_.BaseUrl() + "/hello"),
                              [&](WebRequest& r) { text = r.DownloadedText(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (text.empty() && std::chrono::steady_clock::now() < deadline) {
        WebRequest::PollAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(text, "hello world");
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

TEST_F(WebRequestTest, CallbackMayStartAnotherRequestAndDestroyItself) {
    std::unique_ptr<WebRequest> first = WebRequest::Get(server_.BaseUrl() + "/hello");
    std::unique_ptr<WebRequest> second;
    first->Send([&](WebRequest&) {
        // Everything captured is used before first.reset(), which must stay the last statement: it
        // destroys the request this callback was given to.
        second = WebRequest::Get(server_.BaseUrl() + "/echo");
        second->Send();
        first.reset();  // destroying the finished request inside its own callback is fine
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // second is null until the first callback has run, so it is tested before IsDone is called.
    while (!(second && second->IsDone()) && std::chrono::steady_clock::now() < deadline) {
        WebRequest::PollAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Result(), WebRequestResult::Success);
}

// TLS: a local server with a self-signed certificate made at test time.
TEST_F(WebRequestTest, TlsRefusesAnUntrustedCertificateAndAcceptsATrustedOne) {
    LoopbackServer tls(Route, /*tls=*/true);
    auto refused = WebRequest::Get(tls.BaseUrl() + "/hello");
    refused->Send();
    Pump(*refused);
    EXPECT_EQ(refused->Result(), WebRequestResult::ConnectionError);
    EXPECT_NE(refused->Error().find("certificate"), std::string::npos) << refused->Error();
    EXPECT_TRUE(refused->DownloadedBytes().empty());
    // The handshake failed before any HTTP was sent, so the server has no request on record.
    EXPECT_TRUE(tls.Requests().empty());

    // The same server, once its certificate is trusted, works: the check is real.
    WebRequest::SetExtraCaFile(tls.CertificateFile());
    auto trusted = WebRequest::Get(tls.BaseUrl() + "/hello");
    trusted->Send();
    Pump(*trusted);
    EXPECT_EQ(trusted->Result(), WebRequestResult::Success) << trusted->Error();
    EXPECT_EQ(trusted->DownloadedText(), "hello world");

    // A trusted certificate made out to another name is still refused.
    LoopbackServer otherName(Route, /*tls=*/true, "DNS:other.test");
    // With this certificate trusted, only the name can still be wrong: it is made out to
    // other.test, while the server is reached at 127.0.0.1.
    WebRequest::SetExtraCaFile(otherName.CertificateFile());
    auto wrongName = WebRequest::Get(otherName.BaseUrl() + "/hello");
    wrongName->Send();
    Pump(*wrongName);
    EXPECT_EQ(wrongName->Result(), WebRequestResult::ConnectionError);
    EXPECT_NE(wrongName->Error().find("name"), std::string::npos) << wrongName->Error();
    EXPECT_TRUE(otherName.Requests().empty());

    // https against a plain HTTP server fails as well.
    auto plain = WebRequest::Get("https://127.0.0.1:" + std::to_string(server_.Port()) + "/hello");
    // The server expects HTTP text and cannot answer a TLS handshake, so the request fails instead
    // of falling back to plain HTTP.
    plain->Send();
    Pump(*plain);
    EXPECT_EQ(plain->Result(), WebRequestResult::ConnectionError);
}

// A routine awaits a request through the frame loop (PostQueue hook).
class Fetcher : public Component {
    GF_COMPONENT(Fetcher, "Test.NetFetcher")
public:
    std::string text;
    bool finished = false;
    // The address is taken by value because the routine outlives the call that started it. The
    // request is a local of the routine and so stays alive while it is suspended. finished is set
    // last, so a test that sees it can rely on text.
    Routine Fetch(std::string url) {
        auto req = WebRequest::Get(std::move(url));
        co_await req->Send();
        text = req->DownloadedText();
        finished = true;
    }
};

TEST_F(WebRequestTest, RoutineAwaitsRequestThroughTheFrameLoop) {
    // Starts from an empty application and no leftover hooks, so that earlier tests cannot
    // influence the frames stepped here.
    Application::Shutdown();
    FrameHooks::Clear();
    auto* host = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    host->StartRoutine(host->Fetch(server_.BaseUrl() + "/hello"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!host->finished && std::chrono::steady_clock::now() < deadline) {
        // PollAll is not called directly: stepping the frame has to poll the request and resume
        // the routine. The 1/60 second is only the time handed to the frame, while the sleep gives
        // the server real time to answer.
        Application::StepFrame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(host->finished);
    EXPECT_EQ(host->text, "hello world");
    // Runs after the last use of host, a raw pointer that must not be read once the application
    // has been shut down.
    Application::Shutdown();
    FrameHooks::Clear();
}

}  // namespace
}  // namespace engine
