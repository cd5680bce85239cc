// The application handle that every host function receives: the desktop services, the
// managed state and the manifest's identity.
#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <typeindex>

#include "platform/platform.hpp"

namespace tavren {

class App {
  public:
    App(platform::Shell& shell, platform::GlobalShortcuts& global_shortcuts,
        platform::Workspace& workspace, platform::Opener& opener)
        : shell_(shell),
          global_shortcuts_(global_shortcuts),
          workspace_(workspace),
          opener_(opener) {}
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    platform::Shell& shell() { return shell_; }
    platform::GlobalShortcuts& global_shortcuts() { return global_shortcuts_; }
    platform::Workspace& workspace() { return workspace_; }
    platform::Opener& opener() { return opener_; }

    // Managed state: one value per type, created here and living as long as the App. Types
    // that hold a mutex are fine (they are built in place and never move).
    template <class T, class... Args>
    T& manage(Args&&... args) {
        auto [slot, inserted] = state_.try_emplace(typeid(T));
        if (!inserted)
            throw std::logic_error("state managed twice");
        return slot->second.template emplace<Holder<T>>(std::forward<Args>(args)...).value;
    }

    // The managed value of type T; throws when none was registered (a start-up bug).
    template <class T>
    T& state() {
        auto found = state_.find(typeid(T));
        if (found == state_.end())
            throw std::logic_error("state not managed");
        return std::any_cast<Holder<T>&>(found->second).value;
    }

    template <class T>
    T* try_state() {
        auto found = state_.find(typeid(T));
        return found == state_.end() ? nullptr : &std::any_cast<Holder<T>&>(found->second).value;
    }

  private:
    // std::any needs a copyable type; managed state is shared by reference and never copied,
    // so the holder keeps it behind a shared pointer.
    template <class T>
    struct Holder {
        template <class... Args>
        explicit Holder(Args&&... args)
            : owner(std::make_shared<T>(std::forward<Args>(args)...)), value(*owner) {}
        std::shared_ptr<T> owner;
        T& value;
    };

    platform::Shell& shell_;
    platform::GlobalShortcuts& global_shortcuts_;
    platform::Workspace& workspace_;
    platform::Opener& opener_;
    std::map<std::type_index, std::any> state_;
};

}  // namespace tavren
