#pragma once

#include "host/core/Error.h"
#include "host/core/Log.h"

#include <functional>
#include <memory>
#include <vector>

namespace detail {

// The shared part of the two pools: release, counters and the callbacks.
template <typename T>
class PoolBase {
public:
    using Action = std::function<void(const std::shared_ptr<T>&)>;
    PoolBase(Action actionOnGet, Action actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    void Release(std::shared_ptr<T> element) {
        if (!m_Stack.empty() && m_Stack.back() == element) {
            host::LogError("Internal error. Trying to destroy object that is already released to pool.");
        }
        if (m_ActionOnRelease) {
            m_ActionOnRelease(element);
        }
        m_Stack.push_back(std::move(element));
    }
    int32_t countAll() const { return m_countAll; }
    int32_t countInactive() const { return static_cast<int32_t>(m_Stack.size()); }
    int32_t countActive() const { return countAll() - countInactive(); }

protected:
    std::shared_ptr<T> Hand(std::shared_ptr<T> element) {
        if (m_ActionOnGet) {
            m_ActionOnGet(element);
        }
        return element;
    }

    std::vector<std::shared_ptr<T>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int32_t m_countAll = 0;
};

}  // namespace detail

// A pool that makes a new element when none is waiting.
template <typename T>
class ObjectPool : public detail::PoolBase<T> {
public:
    using detail::PoolBase<T>::PoolBase;
    std::shared_ptr<T> Get() {
        std::shared_ptr<T> element;
        if (!this->m_Stack.empty()) {
            element = std::move(this->m_Stack.back());
            this->m_Stack.pop_back();
        } else {
            element = std::make_shared<T>();
            ++this->m_countAll;
        }
        return this->Hand(std::move(element));
    }
};

namespace Vossel {

// A pool that only hands back elements released into it; getting from an empty one is an error.
template <typename T>
class ObjectPool : public detail::PoolBase<T> {
public:
    using detail::PoolBase<T>::PoolBase;
    std::shared_ptr<T> Get() {
        if (this->m_Stack.empty()) {
            host::Fail("Stack empty: no released element to get");
        }
        std::shared_ptr<T> element = std::move(this->m_Stack.back());
        this->m_Stack.pop_back();
        return this->Hand(std::move(element));
    }
};

}  // namespace Vossel
