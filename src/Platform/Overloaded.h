// A visitor for std::visit made of one lambda for each alternative:
//
//     std::visit(Overloaded {[](const LoginCode &) { … }, [](const VerifyEmail &) { … }}, step);
#pragma once

template<typename... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};

// C++20 deduces the handlers of an aggregate without a guide, but clang does so only from version
// 17 on.
template<typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;
