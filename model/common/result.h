#pragma once

#include <QString>
#include <concepts>
#include <optional>
#include <utility>
#include <variant>

// The error side of a Result, so that a failing function reads `return Failure{text};`.
template<typename E> struct Failure
{
    E error;
};
template<typename E> Failure(E) -> Failure<E>;

// The outcome of a file or port operation: a value, or the error that says why there is none.
// The error is text by default; modules that must tell kinds of failure apart use their own
// error type. Reading the side that is not there is a programming error (std::get throws).
template<typename T, typename E = QString> class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_outcome(std::in_place_index<0>, std::move(value))
    {
    }
    template<typename F>
    requires std::constructible_from<E, F> Result(Failure<F> failure)
        : m_outcome(std::in_place_index<1>, E(std::move(failure.error)))
    {
    }

    bool ok() const { return m_outcome.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<0>(m_outcome); }
    T value() && { return std::get<0>(std::move(m_outcome)); }
    const E &error() const { return std::get<1>(m_outcome); }

private:
    std::variant<T, E> m_outcome;
};

// An operation that gives back nothing but success or its error.
template<typename E> class [[nodiscard]] Result<void, E>
{
public:
    Result() = default;
    template<typename F>
    requires std::constructible_from<E, F> Result(Failure<F> failure)
        : m_error(E(std::move(failure.error)))
    {
    }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }

    const E &error() const { return m_error.value(); }

private:
    std::optional<E> m_error;
};
