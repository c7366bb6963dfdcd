#pragma once
// A list of calls wired in content: each binding names a component and one of its
// operations, with a fixed argument or none. Invoking the list with a value passes that value
// to the bindings whose operation takes one and that fix no argument of their own, as a
// slider passes its new value.

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Operations.h"

namespace engine {

struct Binding {
    Handle<Component> target;
    Operation operation;
    Argument argument;  // std::monostate: none fixed
};

class EventList {
public:
    void Add(Binding binding) { bindings_.push_back(std::move(binding)); }
    void Clear() { bindings_.clear(); }
    const std::vector<Binding>& Bindings() const { return bindings_; }
    std::vector<Binding>& Bindings() { return bindings_; }
    bool Empty() const { return bindings_.empty(); }

    // Calls every binding in order. A binding whose target is gone is skipped; one whose
    // operation needs a value that neither it nor the call supplies is logged and skipped.
    void Invoke(const Argument& value = {}) const;

private:
    std::vector<Binding> bindings_;
};

}  // namespace engine
