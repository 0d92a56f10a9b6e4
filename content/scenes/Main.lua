-- The first scene: the entry component on "GameManager", the attribution callbacks, the main-thread queue, the UI
-- camera and the root canvas, which takes touches for the panels that scripts open on it.
return scene {
    node { name = "GameManager", components = { component("Vossel.Main") } },
    node { name = "AppsFlyerTrackerCallbacks", components = { component("AppsFlyerTrackerCallbacks") } },
    node { name = "EventProcessor", components = { component("EventProcessor") } },
    node { name = "PushNotificator", components = { component("PushNotificator") } },
    node { name = "UICamera", components = { component("Camera") } },
    node { name = "UIRoot", tag = "UIRoot", rect = true, components = { component("Canvas"), component("CanvasScaler"),
                                                                      component("GraphicRaycaster") } },
}
