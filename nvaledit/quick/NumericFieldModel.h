// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <NValEdit/NValModel.h>

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// NValModel for QML, NumericField's helper in the module NValEdit.impl: settings, value and text as properties,
// the edit commands as methods. Between classBegin and componentComplete the model reads its settings like a form
// being loaded, so their order in a QML file does not matter. Each property's signal comes only with a change.
class NumericFieldModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int maxDigits READ maxDigits WRITE setMaxDigits NOTIFY maxDigitsChanged)
    Q_PROPERTY(int fixDecimal READ fixDecimal WRITE setFixDecimal NOTIFY fixDecimalChanged)
    Q_PROPERTY(bool prmtNegative READ prmtNegative WRITE setPrmtNegative NOTIFY prmtNegativeChanged)
    Q_PROPERTY(bool delAllClear READ delAllClear WRITE setDelAllClear NOTIFY delAllClearChanged)
    Q_PROPERTY(QString leadingChar READ leadingChar WRITE setLeadingChar NOTIFY leadingCharChanged)
    Q_PROPERTY(bool zeroDisplay READ zeroDisplay WRITE setZeroDisplay NOTIFY zeroDisplayChanged)
    Q_PROPERTY(bool putAComma READ putAComma WRITE setPutAComma NOTIFY putACommaChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool negative READ negative NOTIFY textChanged)

public:
    explicit NumericFieldModel(QObject *parent = nullptr);

    int maxDigits() const { return model.MaxDigits(); }
    void setMaxDigits(int n);
    int fixDecimal() const { return model.FixDecimal(); }
    void setFixDecimal(int n);
    bool prmtNegative() const { return model.PrmtNegative(); }
    void setPrmtNegative(bool b);
    bool delAllClear() const { return model.DelAllClear(); }
    void setDelAllClear(bool b);
    QString leadingChar() const { return model.LeadingChar(); }
    void setLeadingChar(const QString &c);
    bool zeroDisplay() const { return model.ZeroDisplay(); }
    void setZeroDisplay(bool b);
    bool putAComma() const { return model.PutAComma(); }
    void setPutAComma(bool b);
    double value() const { return static_cast<double>(model.Value()); }
    void setValue(double v);
    QString text() const { return model.Text(); }
    bool negative() const { return model.ShownNegative(); }

    // The user's edits; each emits valueModified when it changed the value.
    // Typed characters (digits, "." and "-"; others are ignored); `replacing` when the whole text is selected.
    Q_INVOKABLE void type(const QString &characters, bool replacing);
    Q_INVOKABLE void backspace(bool replacing);
    Q_INVOKABLE void deleteKey(bool replacing);
    Q_INVOKABLE void clear();
    // The clipboard's text read as a number, or 0 when it holds no text.
    Q_INVOKABLE void paste();
    Q_INVOKABLE void restore();
    // A text the field's own editing left (an input method's commit, a middle-click paste): characters appended
    // to the shown text are typed, any other text is read as a number.
    Q_INVOKABLE void takeText(const QString &edited);

    Q_INVOKABLE void saveValue() { model.SaveValue(); }
    Q_INVOKABLE void refresh() { Apply(model.Refresh()); }

    void classBegin() override { model.BeginReading(); }
    void componentComplete() override;

Q_SIGNALS:
    void maxDigitsChanged();
    void fixDecimalChanged();
    void prmtNegativeChanged();
    void delAllClearChanged();
    void leadingCharChanged();
    void zeroDisplayChanged();
    void putACommaChanged();
    void valueChanged();
    void textChanged();
    // The user changed the value.
    void valueModified();
    // A key was refused: where the widget beeps.
    void refused();

private:
    struct Settings {
        int maxDigits;
        int fixDecimal;
        bool prmtNegative;
        bool delAllClear;
        QChar leadingChar;
        bool zeroDisplay;
        bool putAComma;
    };
    Settings Current() const;
    // Runs a writer, then signals each setting it changed (a setting may change others).
    template <class Writer>
    void Write(Writer write);
    // Runs a user's edit, then signals valueModified when the value changed.
    template <class Command>
    void Edit(Command command);
    void Apply(const NValResult &result);
    void Displayed();

    NValModel model;
    QString shownText;
    long double notifiedValue = 0;
};
