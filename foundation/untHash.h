// FNV-1a over bytes, one step at a time: the hashes of short keys that grow
// byte by byte (a key's hash extends to its longer beginnings).
#pragma once

#include <cstdint>

constexpr std::uint64_t Fnv1aStart = 14695981039346656037ull;

inline std::uint64_t Fnv1aStep(std::uint64_t hash, std::uint8_t byte) { return (hash ^ byte) * 1099511628211ull; }
