/*
 * Turns a method name and its arguments into a call on the host, aimed at a class or at an object
 * held in one of its fields.
 */
#include "services/bridges/native_bridge.h"

#include "infrastructure/native/native_host.h"

namespace merrodale {
namespace {

constexpr char kNoBridgeObject[] = "fieldName must not null";

}  // namespace

NativeBridge::NativeBridge(NativeHost& host, std::string className, std::string fieldName)
    : host(host), className(std::move(className)), fieldName(std::move(fieldName)) {}

void NativeBridge::CallNative(const std::string& methodName, Json::Array args) const {
    LogDebug("CallNative Method {} in UI Thread", methodName);
    // A posted call has no result through which to report failure, so it is logged and dropped.
    // Ask owes its caller a value and throws instead.
    if (fieldName.empty()) return LogError("{}", kNoBridgeObject);
    // The target is class and field joined by a dot, so the wallet's ends in .mSolanaDelegate.
    host.Post({className + '.' + fieldName, methodName, std::move(args)});
}

Json NativeBridge::Ask(const std::string& methodName, Json::Array args) const {
    LogDebug("CallNative Method {}", methodName);
    if (fieldName.empty()) throw std::logic_error(kNoBridgeObject);
    return host.Call({className + '.' + fieldName, methodName, std::move(args)});
}

Json NativeBridge::CallStatic(const std::string& methodName, Json::Array args) const {
    LogDebug("CallNative Static Method {}", methodName);
    return host.Call({className, methodName, std::move(args)});
}

}  // namespace merrodale
