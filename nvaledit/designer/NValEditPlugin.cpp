// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "NValEditPlugin.h"

#include <NValEdit/NValEdit.h>

#include <QDesignerFormWindowInterface>
#include <QIcon>

// Describes TNValEdit to Qt Designer through constant strings and builds the live control on
// request; the strings must agree with each other and with the real class.
NValEditPlugin::NValEditPlugin(QObject *parent)
    : QObject(parent)
{
}

QString NValEditPlugin::name() const
{
    // The same class name stands in domXml(); a rename has to change both, or Designer cannot
    // match the widget to this plugin.
    return QStringLiteral("TNValEdit");
}
QString NValEditPlugin::group() const
{
    return QStringLiteral("Input Widgets");
}
QString NValEditPlugin::toolTip() const
{
    return QStringLiteral("Numeric value edit");
}

QString NValEditPlugin::whatsThis() const
{
    return QStringLiteral("A one-line edit that holds an exact extended value, typed like a calculator.");
}

QString NValEditPlugin::includeFile() const
{
    // uic writes this path into the #include of generated code, so it must resolve from a host
    // program's include directories.
    return QStringLiteral("NValEdit/NValEdit.h");
}
QIcon NValEditPlugin::icon() const
{
    return QIcon(QStringLiteral(":/nvaledit/designer/NValEdit.png"));
}
bool NValEditPlugin::isContainer() const
{
    return false;
}

QString NValEditPlugin::domXml() const
{
    return QStringLiteral(R"(<ui language="c++">
 <widget class="TNValEdit" name="nvaEdit">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>120</width><height>24</height></rect>
  </property>
 </widget>
</ui>
)");
}

// Only a control on a form being edited is in design mode; Designer's preview builds the form as a program would.
QWidget *NValEditPlugin::createWidget(QWidget *parent)
{
    auto *edit = new TNValEdit(parent);
    // Set before Designer applies any properties, so a conflicting setting, such as FixDecimal 9
    // with MaxDigits 9, is reported rather than corrected.
    edit->SetDesigning(QDesignerFormWindowInterface::findFormWindow(parent) != nullptr);
    return edit;
}
