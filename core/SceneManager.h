#pragma once
// The game's scene record: the current and the previous scene, and the switch
// that asks the engine to load a scene.
#include <string>
#include <string_view>

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
public:
    static constexpr const char* GameStageScene = "Game";
    static constexpr const char* HomeScene = "Home";
    static constexpr const char* LoadingScene = "Loading";

    // Process-wide values.
    static inline std::string CurrentScene;
    static inline std::string PreviousScene;

    explicit SceneManager(std::string currentSceneName);

    // Records the scene being left as PreviousScene, then loads. The engine loads
    // single mode only; Additive is logged and loaded single.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    bool IsHomeScene() const { return CurrentScene == HomeScene; }
};
