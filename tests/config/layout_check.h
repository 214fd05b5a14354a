#pragma once
// The layout rule of the dialogs' windows.
#include <gtest/gtest.h>

#include "platform/form.h"

namespace quorvel {

// Sibling controls of one container never overlap, and each lies inside it.
inline void ExpectOrderlyLayout(const Form& form) {
    for (const auto& owned : form.Controls()) {
        const Control& c = *owned;
        if (c.Kind() == ControlKind::Timer) continue;
        bool onForm = c.Parent() == &form;
        int width = onForm ? form.ClientWidth : c.Parent()->Width;
        int height = onForm ? form.ClientHeight : c.Parent()->Height;
        EXPECT_GT(c.Width, 0) << c.Name();
        EXPECT_GE(c.Left, 0) << c.Name();
        EXPECT_GE(c.Top, 0) << c.Name();
        EXPECT_LE(c.Left + c.Width, width) << c.Name();
        EXPECT_LE(c.Top + c.Height, height) << c.Name();
        for (const auto& other : form.Controls()) {
            const Control& o = *other;
            if (&o <= &c || o.Parent() != c.Parent() || o.Kind() == ControlKind::Timer) continue;
            // The two Timer0 prescaler lists share one place; only one is shown.
            auto prescaler = [](const Control& x) {
                return x.Name() == "ComboBox1" || x.Name() == "ComboBox11";
            };
            if (form.Name() == "TForm5" && prescaler(c) && prescaler(o)) continue;
            bool apart = c.Left + c.Width <= o.Left || o.Left + o.Width <= c.Left ||
                         c.Top + c.Height <= o.Top || o.Top + o.Height <= c.Top;
            EXPECT_TRUE(apart) << c.Name() << " overlaps " << o.Name();
        }
    }
}

} // namespace quorvel
