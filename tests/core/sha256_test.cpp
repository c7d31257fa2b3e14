// SHA-256 against the published test vectors, and lengths on each side of a block's end.

#include "core/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HashCase {
    const char* name;
    std::string bytes;
    // The digest as 64 hex digits in lower case; the comparison is of exact text, so upper case
    // would fail.
    const char* hex;
};

// Padding adds at least nine bytes, 0x80 and an eight-byte length, to fill blocks of 64: 55 + 9 =
// 64 ends in one block, while 56 + 9 = 65 spills into a second.
const HashCase kHashCases[] = {
    {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"two blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"55 bytes, the length fits the block", std::string(55, 'a'),
     "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {"56 bytes, the length takes a block of its own", std::string(56, 'a'),
     "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    {"one whole block", std::string(64, 'a'),
     "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    {"a million", std::string(1000000, 'a'),
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Sha256, GivesThePublishedDigests) {
    for (const HashCase& c : kHashCases) {
        EXPECT_EQ(core::Sha256Hex(c.bytes), c.hex) << c.name;
    }
}

// The 256 bytes fill four blocks exactly, so the padding stands in a fifth. The zero byte comes
// first, so input cut at a terminator would hash as empty.
TEST(Sha256, TakesEveryByteValue) {
    std::string bytes;
    // An int counter, since an eight-bit one would wrap before reaching 256.
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    EXPECT_EQ(core::Sha256Hex(bytes),
              "40aff2e9d2d8922e47afd4648e6967497158785fbd1da870e7110266bf944880");
}

}  // namespace
