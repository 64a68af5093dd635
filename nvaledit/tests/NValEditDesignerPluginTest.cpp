// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// The Designer plugin, loaded as Designer loads it: what the widget box shows and the widgets it makes.
#include "NValEditFixture.h"
#include "OwnProperties.h"

#include <QPluginLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

// Loads the built plugin through QPluginLoader and checks its description and the widgets it
// makes. The loader and the interface pointer are static, set up once per suite and shared by its
// tests. If loading fails the pointer is null, and the fatal check in SetUp reports the loader's
// error and keeps the test body from running.
class DesignerPluginTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        loader = std::make_unique<QPluginLoader>(QStringLiteral(NVALEDIT_DESIGNER_PLUGIN_FILE));
        plugin = qobject_cast<QDesignerCustomWidgetInterface *>(loader->instance());
    }
    static void TearDownTestSuite() { loader.reset(); }

    void SetUp() override { ASSERT_NE(plugin, nullptr) << loader->errorString().toStdString(); }

    static inline std::unique_ptr<QPluginLoader> loader;
    static inline QDesignerCustomWidgetInterface *plugin = nullptr;
};

TEST_F(DesignerPluginTest, DescribesTheControlForTheWidgetBox)
{
    EXPECT_EQ(plugin->name(), QStringLiteral("TNValEdit"));
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("NValEdit/NValEdit.h"));
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_FALSE(plugin->icon().availableSizes().isEmpty());

    QXmlStreamReader xml(plugin->domXml());
    ASSERT_TRUE(xml.readNextStartElement()); // <ui>
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("widget"));
    EXPECT_EQ(xml.attributes().value(QStringLiteral("class")), QStringLiteral("TNValEdit"));
    EXPECT_EQ(xml.attributes().value(QStringLiteral("name")), QStringLiteral("nvaEdit"));
}

// The fixture is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class DesignerPluginPropertyTest : public DesignerPluginTest, public ::testing::WithParamInterface<OwnProperty> {};

TEST_P(DesignerPluginPropertyTest, WidgetRoundTripsThePropertyThroughQVariant)
{
    const auto &[name, other] = GetParam();
    QWidget form;
    // Declared after the form, the widget is destroyed first and leaves its parent, so it is not
    // deleted twice.
    std::unique_ptr<QWidget> widget(plugin->createWidget(&form));
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), "TNValEdit");
    // A row equal to the initial value would pass the round trip even if the write did nothing.
    ASSERT_NE(widget->property(name), other) << "the row must change the property";

    EXPECT_TRUE(widget->setProperty(name, other));
    EXPECT_EQ(widget->property(name), other);
}

INSTANTIATE_TEST_SUITE_P(EveryOwnProperty, DesignerPluginPropertyTest, ::testing::ValuesIn(OwnProperties), CaseName());
