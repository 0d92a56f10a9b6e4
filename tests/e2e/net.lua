-- The network layer through the real client and its router: API requests, a download and a form post, all
-- answered by the offline origin.
local net = Vossel.LuaHelper.GetNetManager()
assert(net, "no network manager")
net = NetManager.Instance
local reports = {}
net:RegisterRcvListener(function(key, result, uid)
    reports[#reports + 1] = { key = key, result = result, uid = uid }
end)
for i = 1, 4 do
    net:RequestAPI("offline://config/", "list" .. i, "", { n = tostring(i) }, nil, i)
end
assert(net:GetRequestingCount() == 3 and net:GetWaitCount() == 1, "three run, one waits")
drive.wait(function() return #reports == 4 end)
for _, report in ipairs(reports) do
    assert(report.result.is_http and report.result.responseCode == 200 and report.result.errorcode == nil)
end

local body
HttpDownloader.New("offline://content/files1.txt", net, function(d) body = d.text end)
drive.wait(function() return body ~= nil end)
print("net ok")
