#pragma once
// Work handed to the global thread pool, its result (or what it threw) kept in a future. For the
// start's reading and decoding, which needs no window and runs beside the building of one; the
// pool's thread is then reused for what follows the first frame.

#include <QThreadPool>

#include <exception>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace glim {

template <typename Work> auto startInBackground(Work work) -> std::future<decltype(work())>
{
    using Result = decltype(work());
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> result = promise->get_future();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                promise->set_value();
            } else {
                promise->set_value(work());
            }
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    return result;
}

} // namespace glim
