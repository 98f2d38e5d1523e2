#pragma once

#include <filesystem>
#include <string>

#include "engine/core/channel.h"
#include "engine/core/json.h"

namespace merrodale {

class Engine;
class Store;

struct NativeCall {
    /// The host's class that offers the method.
    std::string className;
    std::string method;
    Json::Array args;
};

/// A text from the host for one method of a named object of the game.
struct NativeMessage {
    std::string objectName;
    std::string method;
    std::string payload;
};

/// The application that the game runs inside. It shows the adverts, sends the analytics and serves the remote values.
class NativeHost {
public:
    virtual ~NativeHost() = default;

    /// A game is about to load its first scene. The host may show things of its own above it.
    virtual void Attach(Engine& engine) = 0;

    /// Its store, made ready for a game that keeps its files in `dataFolder`.
    virtual Store& OpenStore(const std::filesystem::path& dataFolder) = 0;

    /// Runs later, in the order of posting. The caller never learns how it went.
    virtual void Post(NativeCall call) = 0;
    /// Runs at once and answers.
    virtual Json Call(const NativeCall& call) = 0;

    /// Raised between frames, never from inside a call.
    Channel<NativeMessage> messageSent;
};

}  // namespace merrodale
