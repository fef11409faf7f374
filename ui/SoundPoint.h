#pragma once
// One pooled one-shot player (pool id "SoundPoint"): taken from the pool for the
// length of an effect and given back by the pool after that time, which also
// cuts the effect off.
#include "core/PoolAbstractObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Handle.h"

namespace engine {
class AudioSource;
}

class SoundPoint final : public PoolAbstractObject {
    GF_COMPONENT(SoundPoint, "SoundPoint")

public:
    static constexpr const char* TemplatePath = "Pools/SoundPoint";

    // The source on the point's object; set with the template.
    engine::Handle<engine::AudioSource> _source;

    // Takes a point that returns to the pool after `duration` seconds, sets the
    // clip and plays it. Null when the pool hands nothing out (logged by the pool).
    static SoundPoint* PlayClip(float duration, const engine::AudioClipPtr& clip);

    // Registers the pool template "Pools/SoundPoint".
    static void RegisterTemplate();

protected:
    // Back in the pool: nothing keeps sounding, and a reused point never resumes
    // the clip it had.
    void OnDisable() override;
};
