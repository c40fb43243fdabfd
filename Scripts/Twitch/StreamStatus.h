#pragma once
// The state a chat source reports to the streamer settings through the callback it was started with.
#include <functional>

enum class StreamStatus { Connected = 0, Error = 1, Waiting = 2 };

using StreamStatusCallback = std::function<void(StreamStatus)>;
