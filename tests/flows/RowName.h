// A parameterised case named after the name of its row.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct RowName
{
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};
