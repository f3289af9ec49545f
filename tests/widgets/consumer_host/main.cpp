// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// The README's settings dialog, as a host builds it against the installed
// page; the dialog is closed as soon as it shows.

#include <COMDrawingResources.h>
#include <COMResourcesEditor.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

void showDrawingSettings(QWidget *parent)
{
    QDialog dialog(parent);
    auto *page = new COMResourcesEditor(&dialog);
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, &dialog);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(page);
    layout->addWidget(buttons);
    QObject::connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, page,
                     &COMResourcesEditor::apply);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        page->apply();
        if (page->save())
            dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.exec();
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        auto *page = dialog ? dialog->findChild<COMResourcesEditor *>() : nullptr;
        shown = page && page->lineTypes().size() == 16 && !page->isModified();
        if (dialog)
            dialog->reject();
    });
    showDrawingSettings(nullptr);
    if (!shown) {
        std::fprintf(stderr, "consumer: the settings page did not show\n");
        return 1;
    }
    return 0;
}
