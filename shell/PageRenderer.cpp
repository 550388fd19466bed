// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PageRenderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

// The OpenGL renderer's name; empty when there is no OpenGL.
QByteArray openGlRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QByteArray renderer(name ? name : "");
    context.doneCurrent();
    return renderer;
}

}

bool PageRenderer::isSoftwareRasterizer(const QByteArray& renderer)
{
    // Mesa's llvmpipe, softpipe and swrast, Google's SwiftShader, and the basic render driver
    // that WSL passes on.
    const QByteArray name = renderer.toLower();
    for (const char* software : { "llvmpipe", "softpipe", "software rasterizer", "swrast",
             "swiftshader", "basic render driver" }) {
        if (name.contains(software))
            return true;
    }
    return false;
}

void PageRenderer::choose()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND")
        || qEnvironmentVariableIsSet("QMLSCENE_DEVICE"))
        return;
    const QByteArray renderer = openGlRenderer();
    // Without OpenGL Qt Quick could not draw a page at all.
    if (renderer.isEmpty() || isSoftwareRasterizer(renderer))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

bool PageRenderer::software()
{
    // The backend chosen, here or in the environment (graphicsApi() names OpenGL all the same).
    QString backend
        = qEnvironmentVariable("QT_QUICK_BACKEND", qEnvironmentVariable("QMLSCENE_DEVICE"));
    if (backend.isEmpty())
        backend = QQuickWindow::sceneGraphBackend();
    return backend == QLatin1String("software");
}
