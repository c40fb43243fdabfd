/*
 * Runs one TCP link on a private io_context that has no thread of its own: Connect, Receive and
 * Pause each start an asynchronous operation, then run handlers through RunUntil until that
 * operation is done. Frames handed to Send therefore go out while the owner is inside one of those
 * calls. link_ numbers the connections, and send and write handlers compare it with the number
 * they captured, so work left from a closed link does nothing on the next one.
 */
#include "Scripts/Twitch/Douyu/TCPSocket.h"

#include <utility>  // before Boost 1.74's Asio, which uses std::exchange without it

#include <boost/asio.hpp>

#include "Engine/Core/Log.h"

namespace Douyu {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// One operation of the owner's thread; shared with its handlers, which may run after it returned.
struct Step {
  bool done = false;
  bool ok = false;
};

}  // namespace

// context comes first, so it is built before and destroyed after the objects that refer to it.
struct TCPSocket::Io {
  asio::io_context context;
  tcp::socket socket{context};
  tcp::resolver resolver{context};
  asio::steady_timer deadline{context};
  asio::steady_timer pause{context};
};

TCPSocket::TCPSocket(std::string host, int port, std::chrono::milliseconds connectTimeout)
    : host_(std::move(host)), port_(port), connectTimeout_(connectTimeout), io_(std::make_unique<Io>()) {}

// The owner's thread has ended by now (the manager joins it first).
TCPSocket::~TCPSocket() { Close(); }

void TCPSocket::RunUntil(const bool& done) {
  // A context that ran out of work stays stopped, and run_one would return 0 at once without the
  // restart.
  io_->context.restart();
  while (!done && io_->context.run_one() > 0) {
  }
}

bool TCPSocket::Connect() {
  if (interrupted_) return false;
  if (link_ != 0) return true;
  auto step = std::make_shared<Step>();
  io_->deadline.expires_after(connectTimeout_);
  io_->deadline.async_wait([this, step](error_code ec) {
    // A failed lookup leaves this timer running, so it may fire during a later Pause; done then
    // keeps it from closing anything.
    if (ec || step->done) return;
    io_->resolver.cancel();
    error_code ignored;
    io_->socket.close(ignored);
  });
  io_->resolver.async_resolve(host_, std::to_string(port_), [this, step](error_code ec, tcp::resolver::results_type found) {
    if (ec || interrupted_) {
      step->done = true;
      return;
    }
    asio::async_connect(io_->socket, found, [this, step](error_code ec, const tcp::endpoint&) {
      step->done = true;
      step->ok = !ec && !interrupted_;
      io_->deadline.cancel();
    });
  });
  RunUntil(step->done);
  if (!step->ok) {
    error_code ignored;
    io_->socket.close(ignored);
    return false;
  }
  error_code ignored;
  io_->socket.set_option(tcp::no_delay(true), ignored);
  // Counts from 1, since 0 means closed: after a drop the second link is 2, and a send captured
  // for 1 is discarded.
  link_ = ++lastLink_;
  return true;
}

std::optional<Frame> TCPSocket::Receive(std::size_t targetSize) {
  if (interrupted_ || link_ == 0) return std::nullopt;
  if (targetSize > PacketUtil::kMaxFrameBytes) {
    Close();
    return std::nullopt;
  }
  struct Read : Step {
    Frame data;
  };
  auto read = std::make_shared<Read>();
  read->data.resize(targetSize);
  asio::async_read(io_->socket, asio::buffer(read->data), [read](error_code ec, std::size_t) {
    read->done = true;
    read->ok = !ec;
  });
  RunUntil(read->done);
  if (!read->ok || interrupted_) {
    Close();
    return std::nullopt;
  }
  return std::move(read->data);
}

void TCPSocket::Close() {
  error_code ignored;
  if (io_->socket.is_open()) {
    io_->socket.shutdown(tcp::socket::shutdown_both, ignored);
    io_->socket.close(ignored);
  }
  link_ = 0;
  writes_.clear();
  // Write handlers cut off by the close return early on the changed link number, so without this
  // line the next link would never start a write.
  writing_ = false;
}

bool TCPSocket::Pause(std::chrono::milliseconds wait) {
  if (interrupted_) return false;
  auto step = std::make_shared<Step>();
  io_->pause.expires_after(wait);
  io_->pause.async_wait([step](error_code ec) {
    step->done = true;
    step->ok = !ec;
  });
  RunUntil(step->done);
  return step->ok && !interrupted_;
}

void TCPSocket::Send(Frame data) { SendOn(link_.load(), std::move(data)); }

void TCPSocket::SendOn(std::uint64_t link, Frame data) {
  if (link == 0 || link != link_.load()) return;  // closed: nothing is sent
  asio::post(io_->context, [this, link, data = std::move(data)]() mutable {
    if (link != link_.load()) return;  // that link has closed since
    // The frame being written has already left the queue, so 64 may wait behind it; the next one
    // closes the link.
    if (writes_.size() >= kMaxWaitingSends) {
      zeve::Log::Warning("Socket sendall failed. Exception: the peer has stopped reading");
      Close();
      return;
    }
    writes_.push_back(std::move(data));
    StartWrite();
  });
}

void TCPSocket::StartWrite() {
  if (writing_ || writes_.empty() || link_ == 0) return;
  // One write at a time, as overlapping async_write calls could mix their bytes; the handler holds
  // the frame until its write ends.
  writing_ = true;
  auto bytes = std::make_shared<Frame>(std::move(writes_.front()));
  writes_.pop_front();
  const std::uint64_t link = link_;
  asio::async_write(io_->socket, asio::buffer(*bytes), [this, bytes, link](error_code ec, std::size_t) {
    if (link != link_.load()) return;  // closed (and perhaps opened again) meanwhile
    writing_ = false;
    if (ec) {
      zeve::Log::Warning("Socket sendall failed. Exception: " + ec.message());
      Close();
      return;
    }
    StartWrite();
  });
}

void TCPSocket::Interrupt() {
  // Set before the post, so a wait that ends first still sees it and one begun later returns at
  // once.
  interrupted_ = true;
  // Runs on the owner's thread, in whatever it waits for, or never if it has ended.
  asio::post(io_->context, [this] {
    io_->resolver.cancel();
    io_->deadline.cancel();
    io_->pause.cancel();
    Close();
  });
}

}  // namespace Douyu
