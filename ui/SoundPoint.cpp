/*
 * Plays a clip once on a pooled object and silences it when the object is disabled.
 */
#include "ui/SoundPoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

SoundPoint* SoundPoint::PlayClip(float duration, const engine::AudioClipPtr& clip) {
    SoundPoint* point = PoolAbstractObject::Create<SoundPoint>(duration);
    if (point == nullptr) return nullptr;
    engine::AudioSource* source = point->_source.get();
    // Falls back to the object's own component when the handle is empty. With no source at all,
    // the error is logged and the caller still gets the point, which stays silent.
    if (source == nullptr) source = point->gameObject()->GetComponent<engine::AudioSource>();
    if (source == nullptr) {
        engine::Log::Error("SoundPoint has no audio source.");
        return point;
    }
    source->SetLoop(false);
    source->SetClip(clip);
    source->Play();
    return point;
}

void SoundPoint::RegisterTemplate() {
    engine::Templates::Register(TemplatePath, [] {
        engine::GameObject* go = engine::GameObject::Create("SoundPoint");
        engine::AudioSource* source = go->AddComponent<engine::AudioSource>();
        // The source must not start by itself; PlayClip starts it after setting the clip.
        source->playOnAwake = false;
        go->AddComponent<SoundPoint>()->_source = source;
        return go;
    });
}

void SoundPoint::OnDisable() {
    if (engine::AudioSource* source = _source.get()) source->Stop();
}
