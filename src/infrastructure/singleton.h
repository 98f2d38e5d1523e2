#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/scene/engine.h"

namespace merrodale {

class SingletonException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The base of a plain object of which an engine has one, made when it is first asked for. `T` is constructed from the
/// engine, and its `Init` runs once that is complete.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance(Engine& engine) {
        if (T* existing = engine.FindService<T>()) return *existing;
        T& made = engine.Provide(std::make_shared<T>(engine));
        static_cast<Singleton&>(made).Init();
        return made;
    }

protected:
    explicit Singleton(const Engine& engine) {
        if (engine.FindService<T>() == nullptr) return;
        throw SingletonException(std::string("This ") + typeid(T).name() + " Singleton Instance is not null !!!");
    }

    virtual void Init() {}
};

}  // namespace merrodale
