// SPDX-License-Identifier: MIT
// The exceptions the loan mathematics and the number conversions raise.
#pragma once

#include <stdexcept>
#include <string>

/// Base of every floating-point failure of the loan arithmetic. The window's error handler
/// reports all of them with one fixed message; the `what()` text is for logs and tests only.
class EMathError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Invalid operation: the logarithm of a negative number, 0/0 and the like.
class EInvalidOp : public EMathError
{
public:
    EInvalidOp() : EMathError("Invalid floating point operation") { }
};

/// Division by zero, including the logarithm of zero.
class EZeroDivide : public EMathError
{
public:
    EZeroDivide() : EMathError("Floating point division by zero") { }
};

/// A result, or a value stored as a Real6, of 2^127 or more in magnitude.
class EOverflow : public EMathError
{
public:
    EOverflow() : EMathError("Floating point overflow") { }
};

/// Underflow. The arithmetic keeps underflow silent, so nothing raises this today; it exists
/// so that handlers can name the whole family.
class EUnderflow : public EMathError
{
public:
    EUnderflow() : EMathError("Floating point underflow") { }
};

/// A text that is not a valid number. The message names the text, for example
/// "'2.5' is not a valid integer value" or "'abc' is not a valid floating point value".
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
