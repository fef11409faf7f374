#pragma once
// Connects the script runner to the running game: pointers and keys go into the
// engine's input queue, queries go through the UI's visible tree.
#include "engine/script/ScriptRunner.h"

class GameScriptHost final : public engine::ScriptHost {
public:
    void PointerDown(int id, engine::ScriptPoint p) override;
    void PointerMove(int id, engine::ScriptPoint p) override;
    void PointerUp(int id, engine::ScriptPoint p) override;
    void KeyBack() override;
    void TypeText(const std::string& utf8) override;
    std::optional<engine::ScriptPoint> FindText(const std::string& text) override;
    bool IsTextVisible(const std::string& text) override;
    std::optional<engine::ScriptPoint> FindName(const std::string& name) override;
    std::string ActiveScene() override;
    void SetPaused(bool paused) override;
    void SetNetwork(bool on) override;
    void ClockAdd(double seconds) override;
    bool ClockSet(const std::string& localDateTime) override;
    void Ads(const std::string& mode) override;
    bool Screenshot(const std::string& path) override;
    bool Dump(const std::string& path) override;
};
