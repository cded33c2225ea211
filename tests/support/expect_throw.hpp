/*
 * A single macro runs a statement in a try block and reports a missing, wrong or differently
 * worded exception as a non-fatal gtest failure, so the calling test continues.
 */
#pragma once
// Checks both the exception type and its exact message: the engine's messages reach the user.
#include <gtest/gtest.h>

#include <string>

// The expected type is caught first, because the std::exception handler would otherwise take it
// too; types derived from it also match. Both messages become std::string so that text is
// compared, not pointers.
#define EXPECT_THROW_MSG(statement, exception_type, expected_message)                      \
  do {                                                                                     \
    try {                                                                                  \
      statement;                                                                           \
      ADD_FAILURE() << "expected " #exception_type " \"" << (expected_message) << "\"";     \
    } catch (const exception_type& e) {                                                    \
      EXPECT_EQ(std::string(e.what()), std::string(expected_message));                     \
    } catch (const std::exception& e) {                                                    \
      ADD_FAILURE() << "wrong exception type, message: " << e.what();                     \
    }                                                                                      \
  } while (0)
