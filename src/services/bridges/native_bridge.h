#pragma once

#include <string>

#include "engine/core/archive.h"

namespace merrodale {

class NativeHost;

/// One bridge of the host application: a class, and the static field of it that holds the bridge object. Only method
/// names are logged, since arguments and results may be keys.
class NativeBridge {
public:
    /// Without a field name only static methods can be called.
    NativeBridge(NativeHost& host, std::string className, std::string fieldName = "");

    /// Posted: it runs later, in order, and the caller never learns how it went.
    void CallNative(const std::string& methodName, Json::Array args = {}) const;
    /// At once.
    template <class Result>
    Result CallNative(const std::string& methodName, Json::Array args = {}) const {
        return FromJson<Result>(Ask(methodName, std::move(args)));
    }
    /// At once; null when the method gives nothing.
    Json CallStatic(const std::string& methodName, Json::Array args = {}) const;

private:
    Json Ask(const std::string& methodName, Json::Array args) const;

    NativeHost& host;
    std::string className;
    std::string fieldName;
};

}  // namespace merrodale
