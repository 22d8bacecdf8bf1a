#pragma once
// The last steps of every clip.
#include "Clip.h"

#include <functional>
#include <vector>

namespace Sound {

// Runs a filter over the clip's interleaved samples. A loop is run through it twice and keeps the
// second pass, so what rings on past its end (a reverb, a filter's state) is heard at its start.
void Process(Clip& clip, const std::function<void(std::vector<float>&)>& filter);

// Takes out DC and rumble below 20 Hz, fades a one-shot's last `fadeOut` seconds to silence, and
// scales the clip to `loudness` (dB, as Levels measures it) unless that would take its peak
// over `ceiling`, where the peak decides.
void Master(Clip& clip, double loudness, double ceiling, double fadeOut);

}  // namespace Sound
