#pragma once
#include <string>

#include <gtest/gtest.h>

namespace game::test {

// Names each case of a parameterised test by its `name`.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace game::test
