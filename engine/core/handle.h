// engine/core/handle.h - identities and non-owning references that know when
// their target is gone.
//
// Every scene object and component has an InstanceId: a slot and a
// generation. The slot is reused after the target is destroyed, the
// generation is not, so a stale id resolves to nothing instead of a dangling
// pointer.
//
//   engine::Ref<Animal> animal = someAnimal;
//   ...                                // end of frame: the animal is destroyed
//   if (!animal) { /* gone */ }
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Object;
class Component;

struct InstanceId {
    uint32_t slot = 0;
    uint32_t generation = 0;    // 0 = no instance

    [[nodiscard]] bool IsValid() const { return generation != 0; }
    friend bool operator==(InstanceId, InstanceId) = default;
};

namespace detail {
// The live target of an id, or null when it was destroyed (or never was).
// Pure (they only read the instance table), so that a test of a Ref and the
// use right after it resolve once and the compiler sees the test.
[[nodiscard, gnu::pure]] Object* ResolveObject(InstanceId id);
[[nodiscard, gnu::pure]] Component* ResolveComponent(InstanceId id);
} // namespace detail

// A reference to an Object or a Component (or any class derived from one)
// that reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                    // NOLINT: null converts like a pointer
    Ref(T* target) { if (target) id_ = target->Id(); }   // NOLINT: pointers convert

    [[nodiscard]] T* Get() const {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(detail::ResolveComponent(id_));
        } else {
            static_assert(std::is_same_v<Object, std::remove_const_t<T>>, "Ref holds an Object or a Component");
            return detail::ResolveObject(id_);
        }
    }
    [[nodiscard]] T* operator->() const { return Get(); }
    [[nodiscard]] T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }     // NOLINT: reads like a pointer

    [[nodiscard]] InstanceId Id() const { return id_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    InstanceId id_;
};

} // namespace engine
