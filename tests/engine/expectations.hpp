#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>

//! The message with which the call fails.
template <class Call>
std::string failureOf(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no failure)";
}

#define EXPECT_FAILS_WITH(statement, message) EXPECT_EQ(failureOf([&] { statement; }), message)
