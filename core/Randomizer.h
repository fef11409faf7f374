#pragma once
// A reusable random chooser over a list of candidates: an even pick, or a pick
// weighted by one probability per candidate. Draws from the shared generator
// (engine::Random) that the application root seeds at start.
//
//     Randomizer<int> r({10, 20, 30}, std::vector<float>{1, 1, 2});
//     int v = r.Get();  // 30 half of the time
//
// Weights whose sum is zero or less (or not a number) cannot be turned into
// shares: such a reset logs an error and leaves the chooser empty, so Get()
// gives the default value instead of dividing by zero.
#include <cmath>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/runtime/Random.h"

template <class T>
class Randomizer {
public:
    Randomizer() = default;
    Randomizer(const std::vector<T>& elements, const std::vector<float>& probabilities) {
        ResetElements(elements, probabilities);
    }

    const std::vector<T>& Elements() const { return _elements; }
    const std::vector<float>& Probabilities() const { return _probabilityBounds; }
    bool IsEven() const { return _isEven; }

    // Even mode over a copy of the elements.
    void ResetElements(const std::vector<T>& elements) {
        _probabilityBounds.clear();
        _elements.clear();
        _isEven = true;
        _elements = elements;
    }

    void ResetElements(const std::vector<T>& elements, const std::vector<int>& probabilities) {
        std::vector<float> weights;
        weights.reserve(probabilities.size());
        for (int p : probabilities) weights.push_back(static_cast<float>(p));
        ResetElements(elements, weights);
    }

    // Weighted mode: each element's cumulative share of [0, 1].
    void ResetElements(const std::vector<T>& elements, const std::vector<float>& probabilities) {
        if (probabilities.size() != elements.size()) {
            engine::Log::Error("Count of probabilities should be equal to count of elements");
            return;
        }
        float sum = 0.0f;
        for (float p : probabilities) sum += p;

        _probabilityBounds.clear();
        _elements.clear();
        _isEven = false;
        if (!elements.empty() && !(sum > 0.0f && std::isfinite(sum))) {
            engine::Log::Error("Randomizer weights sum to " + std::to_string(sum) +
                               ", nothing can be picked");
            return;
        }
        _elements = elements;
        for (size_t i = 0; i < probabilities.size(); ++i) {
            const float share = probabilities[i] / sum;
            _probabilityBounds.push_back(i == 0 ? share : _probabilityBounds[i - 1] + share);
        }
        if (_probabilityBounds.size() >= 2) _probabilityBounds.back() = 1.0f;
    }

    // One element, or T's default value when there are none.
    T Get() const {
        if (_elements.empty()) return T{};
        if (_elements.size() == 1) return _elements.front();
        if (_isEven) return _elements[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_elements.size())))];
        return PickAt(engine::Random::Value());
    }

    // The weighted pick for a given draw in [0, 1] (the first bound at least r).
    T PickAt(float r) const {
        if (_elements.empty()) return T{};
        for (size_t i = 0; i < _probabilityBounds.size() && i < _elements.size(); ++i)
            if (_probabilityBounds[i] >= r) return _elements[i];
        return _elements.back();
    }

private:
    std::vector<float> _probabilityBounds;
    std::vector<T> _elements;
    bool _isEven = false;
};
