// A window test that starts from a clean model state and leaves one behind.
#pragma once

#include "model/model.h"
#include "support/gui_test.h"

class ModelGuiTest : public GuiTest {
protected:
    void SetUp() override
    {
        Model() = ModelState{};
        GuiTest::SetUp();
    }

    void TearDown() override
    {
        GuiTest::TearDown();
        Model() = ModelState{};
    }
};
