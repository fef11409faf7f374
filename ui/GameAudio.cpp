/*
 * Registers the sound point template and adds a part to the persistent object's template; when
 * that part runs, it creates one AudioManager child that carries the music, effect and vibration
 * components together.
 */
#include "ui/GameAudio.h"

#include "core/BasicComponentTemplate.h"
#include "engine/scene/GameObject.h"
#include "ui/AudioClipHelper.h"
#include "ui/AudioManager.h"
#include "ui/SoundPoint.h"
#include "ui/VibrationManager.h"

void GameAudio::Register() {
    SoundPoint::RegisterTemplate();
    BasicComponentTemplate::AddPart("AudioManager", [](engine::GameObject& root) {
        engine::GameObject* go = engine::GameObject::Create("AudioManager", &root);
        AudioManager* manager = go->AddComponent<AudioManager>();
        manager->chapterBGMs = AudioManager::DefaultChapterBGMs();
        go->AddComponent<AudioClipHelper>()->LoadDefaultClips();
        go->AddComponent<VibrationManager>();
    });
}
