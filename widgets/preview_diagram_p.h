// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_PREVIEW_DIAGRAM_P_H
#define CM_PREVIEW_DIAGRAM_P_H

// Private to color_management_widgets: not part of its installed interface.
// It may change or go from one version to the next without notice.

#include <QImage>
#include <QWidget>

#include <functional>

namespace cm_editor {

class EditorState;

// A small diagram drawn with the page's values: a few component icons in
// category colours, joined by lines of several types with their glyphs.
class PreviewDiagram : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewDiagram(const EditorState *state, QWidget *parent = nullptr);

    // Applied to the drawn diagram before it is shown (a simulated vision);
    // none shows it as drawn.
    void setImageFilter(std::function<QImage(const QImage &)> filter);

    // The diagram as shown, at the given size.
    QImage render(const QSize &size) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const EditorState *mState;
    std::function<QImage(const QImage &)> mFilter;
};

} // namespace cm_editor

#endif
