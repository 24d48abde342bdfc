#include "engine/SharedLibrary.h"

#include <gtest/gtest.h>

#include <string>

using engine::SharedLibrary;

// The first name that opens counts; a library none of whose names opens gives no functions and
// says why; a missing function is named in the error.
TEST(SharedLibrary, OpensTheFirstNameThatLoadsAndFindsItsFunctions) {
    SharedLibrary math{"libno-such-library.so.9", "libm.so.6"};
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(math.bind(cosine, "cos")) << math.error();
    EXPECT_EQ(cosine(0.0), 1.0);
    int (*none)() = nullptr;
    EXPECT_FALSE(math.bind(none, "no_such_function_anywhere"));
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(math.error().find("no_such_function_anywhere"), std::string::npos) << math.error();

    SharedLibrary missing{"libno-such-library.so.9", "libno-such-library-either.so"};
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.open());  // tried once, still closed
    EXPECT_EQ(missing.symbol("cos"), nullptr);
    EXPECT_NE(missing.error().find("libno-such-library-either.so"), std::string::npos) << missing.error();
}
