#pragma once

#include <ql/types.hpp>

#include <algorithm>
#include <vector>

namespace QuantLib {

//! Carries a recursion that keeps its results to any depth, on a bounded stretch of the stack.
/*! A task that lies too far down interrupts those above it. They are then taken up again from the
    top of the stack, the deepest first, so that each finds the result that it lacked. After an
    exception the object is of no further use. */
template <class Task>
class Descent {
  public:
    //! A level takes some 400 bytes, so that this many fit the smallest stack of a thread.
    static constexpr Size maxDepth = 32;

    //! The work may run further tasks, and must drop its result if it has been interrupted.
    template <class Work>
    void run(const Task& task, const Work& work) {
        if (interrupted_)
            return;
        attempt(task, work);
        if (interrupted_ && depth_ == 0)
            resume(work);
    }

    bool interrupted() const { return interrupted_; }

  private:
    template <class Work>
    void attempt(const Task& task, const Work& work) {
        interrupted_ = ++depth_ > maxDepth;
        if (!interrupted_)
            work(task);
        --depth_;
        if (interrupted_)
            unfinished_.push_back(task);
    }

    template <class Work>
    void resume(const Work& work) {
        for (Size inOrder = 0; !unfinished_.empty();) {
            std::reverse(unfinished_.begin() + inOrder, unfinished_.end());
            const Task task = unfinished_.back();
            unfinished_.pop_back();
            inOrder = unfinished_.size();
            attempt(task, work);
        }
    }

    Size depth_ = 0;
    bool interrupted_ = false;
    std::vector<Task> unfinished_;
};

} // namespace QuantLib
