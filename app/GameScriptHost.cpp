#include "app/GameScriptHost.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/clock/Clock.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

void DumpObject(const GameObject* o, nlohmann::ordered_json& out) {
    if (!o || o->IsDestroyed() || !o->activeInHierarchy()) return;
    out.push_back({{"path", o->path()}, {"active", o->activeInHierarchy()}});
    for (const auto& child : o->children()) DumpObject(child.get(), out);
}

}  // namespace

void GameScriptHost::PointerDown(int, ScriptPoint) {}
void GameScriptHost::PointerMove(int, ScriptPoint) {}
void GameScriptHost::PointerUp(int, ScriptPoint) {}
void GameScriptHost::KeyBack() {}
std::optional<ScriptPoint> GameScriptHost::FindText(const std::string&) { return std::nullopt; }
std::optional<ScriptPoint> GameScriptHost::FindName(const std::string&) { return std::nullopt; }

std::string GameScriptHost::ActiveScene() { return SceneManager::ActiveSceneName(); }

void GameScriptHost::SetPaused(bool paused) {
    if (paused)
        Application::EnterBackground();
    else
        Application::ReturnFromBackground();
}

void GameScriptHost::SetNetwork(bool on) { Device::SetOnline(on); }
void GameScriptHost::ClockAdd(double seconds) { Clock::Jump(seconds); }
bool GameScriptHost::ClockSet(const std::string& localDateTime) { return Clock::Set(localDateTime); }
void GameScriptHost::Ads(const std::string& mode) { Log::Info("script: ads " + mode); }
bool GameScriptHost::Screenshot(const std::string& path) {
    Log::Warning("script: screenshot not available yet: " + path);
    return true;
}

bool GameScriptHost::Dump(const std::string& path) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    if (Scene* scene = SceneManager::ActiveScene())
        for (GameObject* root : scene->GetRootGameObjects()) DumpObject(root, objects);
    if (Scene* kept = SceneManager::DontDestroyOnLoadScene())
        for (GameObject* root : kept->GetRootGameObjects()) DumpObject(root, objects);
    nlohmann::ordered_json doc = {{"scene", SceneManager::ActiveSceneName()}, {"objects", objects}};
    std::ofstream file(path);
    if (!file) return false;
    file << doc.dump(2) << '\n';
    return static_cast<bool>(file);
}
