#pragma once
// A short list of values on the stack: the arguments of one call. Up to
// kInline values need no allocation; more spill to the heap.
#include <cstddef>
#include <new>
#include <span>
#include <vector>

#include "script/interpreter/values/ScriptValue.h"

namespace WexScript {

class ValueBuffer {
public:
    static constexpr size_t kInline = 6;

    explicit ValueBuffer(size_t capacity) {
        if (capacity > kInline) _heap.reserve(capacity);
    }
    ~ValueBuffer() {
        for (size_t i = 0; i < _count; ++i) Inline()[i].~Value();
    }
    ValueBuffer(const ValueBuffer&) = delete;
    ValueBuffer& operator=(const ValueBuffer&) = delete;

    void push_back(Value v) {
        if (_heap.capacity() == 0 && _count < kInline) {
            new (Inline() + _count) Value(std::move(v));
            ++_count;
            return;
        }
        if (_heap.empty()) {
            // Past the inline room: everything moves to the heap.
            _heap.reserve(_count + 1 > kInline * 2 ? _count + 1 : kInline * 2);
            for (size_t i = 0; i < _count; ++i) _heap.push_back(std::move(Inline()[i]));
        }
        _heap.push_back(std::move(v));
    }
    // push_back(make()), the value made right in its place: moving a value
    // just made would load it back at once, which stalls.
    template <class Make>
    void push_made(Make&& make) {
        if (_heap.capacity() == 0 && _count < kInline) {
            new (Inline() + _count) Value(make());
            ++_count;
            return;
        }
        push_back(make());
    }
    size_t size() const { return _heap.empty() ? _count : _heap.size(); }
    const Value& operator[](size_t i) const { return data()[i]; }
    Value& operator[](size_t i) { return data()[i]; }
    const Value* data() const { return _heap.empty() ? Inline() : _heap.data(); }
    Value* data() { return _heap.empty() ? Inline() : _heap.data(); }
    std::span<const Value> span() const { return {data(), size()}; }
    operator std::span<const Value>() const { return span(); }

private:
    Value* Inline() { return std::launder(reinterpret_cast<Value*>(_storage)); }
    const Value* Inline() const { return std::launder(reinterpret_cast<const Value*>(_storage)); }

    alignas(Value) unsigned char _storage[kInline * sizeof(Value)];
    size_t _count = 0;  // values built in the inline room
    std::vector<Value> _heap;
};

// At most N values on the stack, for a call whose argument count is known
// to fit: no room to check, nothing on the heap.
template <size_t N>
class FixedValues {
public:
    FixedValues() = default;
    ~FixedValues() {
        for (size_t i = 0; i < _count; ++i) data()[i].~Value();
    }
    FixedValues(const FixedValues&) = delete;
    FixedValues& operator=(const FixedValues&) = delete;

    // The value made right in its place (see ValueBuffer::push_made); at most N.
    template <class Make>
    void push_made(Make&& make) {
        new (data() + _count) Value(make());
        ++_count;
    }
    size_t size() const { return _count; }
    const Value* data() const { return std::launder(reinterpret_cast<const Value*>(_storage)); }
    std::span<const Value> span() const { return {data(), _count}; }
    operator std::span<const Value>() const { return span(); }

private:
    Value* data() { return std::launder(reinterpret_cast<Value*>(_storage)); }

    alignas(Value) unsigned char _storage[N * sizeof(Value)];
    size_t _count = 0;
};

}  // namespace WexScript
