-- The client's configuration: the values that override the defaults of Vossel.AppConst.
return node {
    name = "AppConst",
    components = {
        component("Vossel.AppConst", {
            publishMode = 0,
            luaBundleMode = true,
            _appsflyerKey = "Tq8wLmZr2VxKc7HdPyN4aJ",
            _appsflyerAppID = "3187290451",
            _appsflyerInviteOneLink = "zk3t",
            _buglyAndroid = "e4f0a8c5d1",
        }),
    },
}
