// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <NValEdit/NValModel.h>

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// NValModel for QML: NumericField's settings, value and text as properties, the edit commands as methods.
// Between classBegin and componentComplete the model reads its settings like a form being loaded, so their order
// in a QML file does not matter.
class NumericFieldModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int maxDigits READ maxDigits WRITE setMaxDigits NOTIFY settingsChanged)
    Q_PROPERTY(int fixDecimal READ fixDecimal WRITE setFixDecimal NOTIFY settingsChanged)
    Q_PROPERTY(bool prmtNegative READ prmtNegative WRITE setPrmtNegative NOTIFY settingsChanged)
    Q_PROPERTY(bool delAllClear READ delAllClear WRITE setDelAllClear NOTIFY settingsChanged)
    Q_PROPERTY(QString leadingChar READ leadingChar WRITE setLeadingChar NOTIFY settingsChanged)
    Q_PROPERTY(bool zeroDisplay READ zeroDisplay WRITE setZeroDisplay NOTIFY settingsChanged)
    Q_PROPERTY(bool putAComma READ putAComma WRITE setPutAComma NOTIFY settingsChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool negative READ negative NOTIFY textChanged)

public:
    explicit NumericFieldModel(QObject *parent = nullptr);

    int maxDigits() const { return model.MaxDigits(); }
    void setMaxDigits(int n) {
        Apply(model.SetMaxDigits(n));
        emit settingsChanged();
    }
    int fixDecimal() const { return model.FixDecimal(); }
    void setFixDecimal(int n) {
        Apply(model.SetFixDecimal(n));
        emit settingsChanged();
    }
    bool prmtNegative() const { return model.PrmtNegative(); }
    void setPrmtNegative(bool b) {
        Apply(model.SetPrmtNegative(b));
        emit settingsChanged();
    }
    bool delAllClear() const { return model.DelAllClear(); }
    void setDelAllClear(bool b);
    QString leadingChar() const { return model.LeadingChar(); }
    void setLeadingChar(const QString &c);
    bool zeroDisplay() const { return model.ZeroDisplay(); }
    void setZeroDisplay(bool b);
    bool putAComma() const { return model.PutAComma(); }
    void setPutAComma(bool b) {
        Apply(model.SetPutAComma(b));
        emit settingsChanged();
    }
    double value() const { return static_cast<double>(model.Value()); }
    void setValue(double v) { Apply(model.SetValue(v)); }
    QString text() const { return model.Text(); }
    bool negative() const { return model.ShownNegative(); }

    // Typed characters (digits, "." and "-"; others are ignored); `replacing` when the whole text is selected.
    Q_INVOKABLE void type(const QString &characters, bool replacing);
    Q_INVOKABLE void backspace(bool replacing) { Apply(model.Backspace(replacing)); }
    Q_INVOKABLE void deleteKey(bool replacing) { Apply(model.Delete(replacing)); }
    Q_INVOKABLE void clear() { Apply(model.Clear()); }
    // The clipboard's text read as a number, or 0 when it holds no text.
    Q_INVOKABLE void paste();
    Q_INVOKABLE void saveValue() { model.SaveValue(); }
    Q_INVOKABLE void restore() { Apply(model.Restore()); }
    Q_INVOKABLE void refresh() { Apply(model.Refresh()); }

    void classBegin() override { model.BeginReading(); }
    void componentComplete() override { Apply(model.Loaded()); }

signals:
    void settingsChanged();
    void valueChanged();
    void textChanged();
    // A key was refused: where the widget beeps.
    void refused();

private:
    void Apply(const NValResult &result);
    void Displayed();

    NValModel model;
    QString shownText;
    long double notifiedValue = 0;
};
