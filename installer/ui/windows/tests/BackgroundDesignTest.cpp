/*
 * Tests readBackgroundDesign against a settings store fixture. The first test sets every kind of
 * SW setting and checks each is parsed with its own reader: expansion of another setting's value,
 * hexadecimal colours, a font string, alignment text and the boolean rule. The second checks what
 * the design holds when no settings exist at all.
 */
#include "installer/ui/windows/BackgroundDesign.h"

#include "installer/core/tests/StoreFixture.h"

namespace setup {
namespace {

using BackgroundDesignTest = testing::StoreTest;

TEST_F(BackgroundDesignTest, SettingsAreReadWithTheirReaders) {
    store.set("ProductName", "Acme Tool");
    store.set("SWGradientFill", "Yes");
    store.set("SWColorFrom", "0000FF");
    // Lower-case hexadecimal digits are read as well.
    store.set("SWColorTo", "ff8000");
    store.set("SWHeading", "Welcome to %ProductName%");
    // The font string gives the face, height, weight and italic flag in that order.
    store.set("SWHeadingFont", "Times New Roman,-36,700,1,");
    store.set("SWHeadingColor", "FFFFFF");
    store.set("SWHeadingAlignment", "2");
    store.set("SWHeading3D", "yes");
    store.set("SWSubheading3D", "True");  // the store's rule: only Y, y or 1 first
    store.set("SWFooter", "(c) Acme");
    store.set("SWFooterAlignment", "1");
    // The subheading's text and the footer's font and colour are left unset, so they fall back to
    // their empty values.
    const BackgroundDesign design = readBackgroundDesign(store);
    EXPECT_TRUE(design.gradient);
    // "0000FF" is read as a base-16 number, not parsed as a colour name.
    EXPECT_EQ(design.colourFrom, 0x0000FFu);
    EXPECT_EQ(design.colourTo, 0xFF8000u);
    // %ProductName% is replaced by the value of the ProductName setting.
    EXPECT_EQ(design.heading.text, "Welcome to Acme Tool");
    EXPECT_EQ(design.heading.font.face, "Times New Roman");
    EXPECT_EQ(design.heading.font.height, -36);
    EXPECT_EQ(design.heading.font.weight, 700);
    EXPECT_EQ(design.heading.font.italic, 1);
    EXPECT_EQ(design.heading.colour, 0xFFFFFFu);
    EXPECT_EQ(design.heading.alignment, "2");
    EXPECT_TRUE(design.heading.shadow);
    EXPECT_FALSE(design.subheading.shadow);
    EXPECT_EQ(design.footer.text, "(c) Acme");
    EXPECT_EQ(design.footer.alignment, "1");
}

TEST_F(BackgroundDesignTest, MissingSettingsDrawNothingInBlackAndTheDefaultFont) {
    const BackgroundDesign design = readBackgroundDesign(store);
    EXPECT_FALSE(design.gradient);
    EXPECT_EQ(design.colourFrom, 0u);
    EXPECT_EQ(design.colourTo, 0u);
    for (const BackgroundText* line : {&design.heading, &design.subheading, &design.footer}) {
        EXPECT_EQ(line->text, "");
        // The default FontDescription is what the drawing code turns into the system's default
        // font.
        EXPECT_EQ(line->font, FontDescription{});
        EXPECT_EQ(line->colour, 0u);
        EXPECT_EQ(line->alignment, "");
        EXPECT_FALSE(line->shadow);
    }
}

}  // namespace
}  // namespace setup
