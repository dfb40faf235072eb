/*
 * Keeps a bounded last-in, first-out history in a list whose front is the top, so the oldest item
 * sits at the back.
 */
#pragma once

#include <list>
#include <stdexcept>

inline namespace Tools {

/// A stack that drops its oldest item to make room.
template <class T>
class FixedSizeStack {
public:
    explicit FixedSizeStack(int maxSize) : _maxSize(maxSize) {
        if (maxSize <= 0)
            throw std::invalid_argument("maxSize: Stack size must be greater than 0.");
    }

    void Push(T item) {
        // With a maximum of 2, pushing 1, 2 and 3 drops 1.
        if (Count() >= _maxSize)
            _stack.pop_back();
        _stack.push_front(std::move(item));
    }

    T Pop() {
        // Taken out before pop_front destroys the element; Peek throws first if the stack is
        // empty.
        T top = Peek();
        _stack.pop_front();
        return top;
    }

    [[nodiscard]] const T& Peek() const {
        if (_stack.empty())
            throw std::out_of_range("Stack is empty.");
        return _stack.front();
    }

    [[nodiscard]] int Count() const { return static_cast<int>(_stack.size()); }

private:
    int _maxSize;
    std::list<T> _stack;
};

} // namespace Tools
