#pragma once
// Easing curves for tweens: each maps the elapsed fraction t in [0, 1] to the eased fraction.
// OutQuad is the default of the platform's tweening facility, so it is ours too: a tween that names
// no ease decelerates towards its end.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased fraction for t clamped to [0, 1]; 0 maps to 0 and 1 to 1 for every curve (the Back curves
// overshoot in between).
float EaseValue(Ease ease, float t);

}  // namespace engine
