#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "Framework/Object/IdPool.h"
#include "Framework/Object/NonCopyable.h"

namespace Marl {

// The root of an object hierarchy T (T derives from base_object<T>): an id
// from T's own pool, a parent that is not owned and children that are.
template <class T>
class base_object : non_copyable<base_object<T>> {
public:
    static constexpr int LargestId = 19999;

    // One pool per hierarchy, made on first use.
    static IdPool& Pool() {
        static IdPool pool(LargestId);
        return pool;
    }

    base_object() : id_(Pool().Allocate()) {}

    virtual std::wstring ClassName() const = 0;

    virtual ~base_object() {
        if (parent_) {
            std::vector<T*>& siblings = parent_->base_object<T>::children_;
            siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                          [this](T* p) { return static_cast<base_object*>(p) == this; }),
                           siblings.end());
            parent_ = nullptr;
        }
        // Each child leaves the list before it is deleted.
        while (!children_.empty()) {
            T* child = children_.front();
            children_.erase(children_.begin());
            delete child;
        }
        Pool().Release(id_);
    }

    int Id() const { return id_; }
    T* Parent() const { return parent_; }
    const std::vector<T*>& Children() const { return children_; }

protected:
    // Sets the child's parent and appends it to the children (now owned).
    void LinkChild(T* child) {
        child->base_object<T>::parent_ = Self();
        children_.push_back(child);
    }
    // Takes the child off the children (no longer owned) and clears its parent.
    void UnlinkChild(T* child) {
        DetachFrom(children_, child);
        if (child->base_object<T>::parent_ == Self()) child->base_object<T>::parent_ = nullptr;
    }
    std::vector<T*>& MutableChildren() { return children_; }

private:
    T* Self() { return static_cast<T*>(this); }
    static void DetachFrom(std::vector<T*>& list, T* item) {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }

    int id_;
    T* parent_ = nullptr;
    std::vector<T*> children_;
};

}  // namespace Marl
