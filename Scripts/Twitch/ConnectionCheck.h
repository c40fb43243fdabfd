#pragma once
// The wait for a chat source to come up: tested once per frame until its condition holds or the
// timeout passes. It runs on real (unscaled) time, so a paused game still times out.
#include <string>

class ConnectionCheck {
 public:
  enum class Result { Idle, Running, Succeeded, TimedOut };

  void Begin(float timeoutSeconds) {
    running_ = true;
    elapsed_ = 0;
    timeout_ = timeoutSeconds;
  }
  void Cancel() { running_ = false; }
  bool IsRunning() const { return running_; }
  // One frame of the check; logs the success or the timeout when it ends.
  Result Tick(bool condition);

  static std::string Seconds(double seconds);

 private:
  bool running_ = false;
  double elapsed_ = 0;
  float timeout_ = 0;
};
