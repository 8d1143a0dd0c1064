/*
 * Passes as soon as engine/world.hpp compiles and the test program links.
 */
#include <gtest/gtest.h>
#include "engine/world.hpp"
TEST(WorldSmoke, Builds) { SUCCEED(); }
